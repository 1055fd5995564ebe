#pragma once
// The preloading of the AdMob network: the first AdMob entry of the provider list (none, or one
// without zones: nothing). Its waterfall goes down the zones by moving the floored provider to
// each zone in turn (SetZone) and asking it for that zone's ad unit; a pass moves on when the
// zone provider stops loading and ends when it holds an ad.

#include "services/ads/cachers/SingleNetworkCacher.h"

namespace delve {

class AdMobCacher final : public SingleNetworkCacher {
public:
    void Init() override;
};

}  // namespace delve
