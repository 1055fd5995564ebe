#pragma once
// The preloading of the ad networks for the life of one scene: the Audience Network, AdMob and
// AdColony cachers, in that order ("Main" and "TimeMachine" make it among their runners).
// Releasing the scene's runners disposes it, which ends every cycle and pass; a request already
// in flight still completes in its provider. Corvane needs none: its library loads by itself.

#include <memory>
#include <vector>

#include "core/lifetimes/DisposableSingleton.h"
#include "services/ads/cachers/SingleNetworkCacher.h"

namespace delve {

class AdNetworkCachers final : public DisposableSingleton<AdNetworkCachers> {
public:
    AdNetworkCachers();
    ~AdNetworkCachers() override;

    void Dispose() override;

    [[nodiscard]] const std::vector<std::unique_ptr<SingleNetworkCacher>>& Cachers() const {
        return _disposable;
    }

private:
    void add(std::unique_ptr<SingleNetworkCacher> cacher);

    std::vector<std::unique_ptr<SingleNetworkCacher>> _disposable;
};

}  // namespace delve
