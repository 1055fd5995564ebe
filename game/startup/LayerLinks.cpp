#include "game/startup/LayerLinks.h"

#include "core/clock/TickerService.h"
#include "core/localisation/LocalizationService.h"
#include "state/record/PlayerData.h"
#include "state/time/ServerTimeService.h"

namespace delve {

void LayerLinks::Connect() {
    TickerService::SetDefaultTimeSource(&ServerTimeService::NowTicks);
    LocalizationService::Instance().SetLanguageStore(&PlayerData::Instance().Language);
}

}  // namespace delve
