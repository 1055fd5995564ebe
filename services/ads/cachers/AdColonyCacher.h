#pragma once
// The preloading of AdColony: the process-wide provider, whether or not it is in the provider
// list, asked at every start of its loading cycle (its request waits for the network's
// configuration).

#include "services/ads/cachers/SingleNetworkCacher.h"

namespace delve {

class AdColonyCacher final : public SingleNetworkCacher {
public:
    void Init() override;
};

}  // namespace delve
