#pragma once
// One row of "Ads/frequencies": how often rewarded ads of a placement may be shown.

#include "state/enums/AdPlacement.h"

namespace delve {

struct AdFrequencyConfig {
    AdPlacement Placement = AdPlacement::None;
    int DailyCap = 0;  // 100 or more means no daily cap
    int Cooldown = 0;  // minutes between two ads of the placement
};

}  // namespace delve
