#include "game/startup/ForceUpdateService.h"

#include <string>

#include "core/localisation/LocalizationService.h"
#include "core/settings/GameSettings.h"
#include "platform/sdk/system/NativeDialogs.h"
#include "services/xpromo/OpenableAddress.h"

namespace delve {
namespace {

// The key itself stands in for a text the table lacks, so the dialog never shows empty.
std::string Localised(std::string_view key) {
    return LocalizationService::Instance().TextOr(key, key);
}

}  // namespace

void ForceUpdateService::ShowForceUpdateDialog() {
    sdk::NativeDialogs::Current().ShowMessage(
        Localised(kTitleKey), Localised(kBodyKey), Localised(kButtonKey), [] {
            OpenableAddress::OpenWithViewIntent(GameSettings::Instance().AndroidUpdateUrl,
                                                "the update page");
            ShowForceUpdateDialog();
        });
}

}  // namespace delve
