#pragma once
// One row of "bundle_tiers": a bundle offer and its tier in the rotation of offers.

#include "state/enums/IAPProductEnum.h"

namespace delve {

struct BundleTierConfig {
    IAPProductEnum ProductEnum = IAPProductEnum::bundle1;
    int BundleTier = 0;
};

}  // namespace delve
