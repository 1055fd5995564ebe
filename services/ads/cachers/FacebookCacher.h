#pragma once
// The preloading of the Audience Network: the providers inside the list's Facebook delegates, in
// list order. The network holds an ad while any of them does and is loading while any of them
// is; its waterfall asks each zone's provider in turn.

#include "services/ads/cachers/SingleNetworkCacher.h"

namespace delve {

class FacebookCacher final : public SingleNetworkCacher {
public:
    void Init() override;
};

}  // namespace delve
