#pragma once
// The preloading of one ad network. A loading cycle starts every time the network's readiness
// falls (at once when it holds no ad as the cacher starts): a start at once, then one every
// preloadNotAvailableWaitingPeriod seconds of game time, until the network holds an ad; a new
// cycle replaces the one before. A network with several zones runs a waterfall pass at each
// cycle start (replacing the pass before): each time nothing of the network is loading any more
// it asks the next zone, in the floor table's order, and it ends once the network holds an ad or
// every zone was asked. The providers set readiness before they clear their loading flag, so a
// load that succeeded ends the pass before the next zone would be asked, and one that failed
// moves it on.

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Unit.h"
#include "services/ads/providers/FlooredProvidersFactory.h"

namespace delve {

class AdProvider;

class SingleNetworkCacher {
public:
    // Seconds between two starts of one loading cycle.
    static constexpr int preloadNotAvailableWaitingPeriod = 60;

    SingleNetworkCacher();
    virtual ~SingleNetworkCacher();
    SingleNetworkCacher(const SingleNetworkCacher&) = delete;
    SingleNetworkCacher& operator=(const SingleNetworkCacher&) = delete;

    // Ends every cycle and pass of this cacher; a request in flight still completes.
    virtual void Dispose();
    // Binds the network's providers and starts its cycles.
    virtual void Init() = 0;

    // Asks the provider for an ad, unless it holds one now.
    static void preload(AdProvider& provider);
    // The cycle starts of a readiness stream: at once and every period while it is false.
    [[nodiscard]] static rx::Observable<rx::Unit> beginningsOfLoadingCycle(
        rx::Observable<bool> readiness);

protected:
    // The loading cycle of a network with one provider: a preload at every cycle start.
    void bindSinglePreloader(const std::shared_ptr<AdProvider>& provider);
    // The waterfall of a network with `zones` zones: every cycle start of `readiness` begins a
    // pass that asks zone i through `ask(i)` each time `loading` publishes false, ending when
    // `ready` publishes true or every zone was asked.
    void bindWaterfall(rx::Observable<bool> readiness, rx::Observable<bool> loading,
                       rx::Observable<bool> ready, std::size_t zones,
                       std::function<void(std::size_t)> ask);

    std::shared_ptr<FlooredProvidersFactory::ProviderList> _flooredProviders;
    rx::CompositeDisposable _disposable;

private:
    rx::SerialDisposable m_pass;
};

}  // namespace delve
