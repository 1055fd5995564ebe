#include "game/startup/AcceptOurTermsService.h"

#include <string>

#include "core/localisation/LocalizationService.h"
#include "core/settings/GameSettings.h"
#include "platform/sdk/system/NativeDialogs.h"
#include "services/xpromo/OpenableAddress.h"
#include "state/record/PlayerData.h"

namespace delve {
namespace {

// The key itself stands in for a text the table lacks, so the dialog never shows empty.
std::string Localised(std::string_view key) {
    return LocalizationService::Instance().TextOr(key, key);
}

}  // namespace

void AcceptOurTermsService::ShowTOSAndPPPopup() {
    // The callback belongs to this one dialog: one answer, one effect, at most one new dialog.
    sdk::NativeDialogs::Current().ShowQuestion(
        Localised(kTitleKey), Localised(kNoticeKey), Localised(kAgreeKey), Localised(kTermsKey),
        [](bool yes) {
            if (yes) {
                PlayerData::Instance().AcceptedVersion =
                    GameSettings::Instance().MinimumAcceptedVersion;
                return;
            }
            OpenableAddress::OpenWithViewIntent(GameSettings::Instance().TermsOfServicePage,
                                                "the terms page");
            ShowTOSAndPPPopup();
        });
}

}  // namespace delve
