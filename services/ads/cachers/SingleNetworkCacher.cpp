/*
 * Drives the preloading of one network from its readiness stream. A fall of readiness starts a
 * cycle, and each cycle start either preloads the single provider or begins a waterfall pass. The
 * subscriptions of the cycles and the current pass both hang on _disposable, so disposing that
 * ends everything here.
 */
#include "services/ads/cachers/SingleNetworkCacher.h"

#include <utility>

#include "services/ads/AdProvider.h"

namespace delve {

SingleNetworkCacher::SingleNetworkCacher()
    : _flooredProviders(FlooredProvidersFactory::Instance().FlooredAdProviders()) {
    _disposable.Add(m_pass);
}

SingleNetworkCacher::~SingleNetworkCacher() {
    _disposable.Dispose();
}

void SingleNetworkCacher::Dispose() {
    _disposable.Dispose();
}

void SingleNetworkCacher::preload(AdProvider& provider) {
    if (provider.AdsReady().Value()) return;
    provider.TryToCache();
}

rx::Observable<rx::Unit> SingleNetworkCacher::beginningsOfLoadingCycle(
    rx::Observable<bool> readiness) {
    return readiness
        .Select([](bool ready) {
            // Never keeps the inner stream silent while an ad is held, and Switch drops the
            // running interval as soon as readiness changes. If readiness falls at second 0 and
            // stays false, starts come at 0, 60 and 120.
            if (ready) return rx::Observable<rx::Unit>::Never();
            return rx::Interval(static_cast<double>(preloadNotAvailableWaitingPeriod))
                .AsUnit()
                .StartWith(rx::Unit{});
        })
        .Switch();
}

void SingleNetworkCacher::bindSinglePreloader(const std::shared_ptr<AdProvider>& provider) {
    beginningsOfLoadingCycle(provider->AdsReady().AsObservable())
        .Subscribe([provider](rx::Unit) { preload(*provider); })
        .AddTo(_disposable);
}

void SingleNetworkCacher::bindWaterfall(rx::Observable<bool> readiness,
                                        rx::Observable<bool> loading, rx::Observable<bool> ready,
                                        std::size_t zones, std::function<void(std::size_t)> ask) {
    rx::SerialDisposable pass = m_pass;
    beginningsOfLoadingCycle(std::move(readiness))
        .Subscribe([pass, loading, ready, zones, ask](rx::Unit) {
            // A new pass drops the one before.
            auto subscriptions = std::make_shared<rx::CompositeDisposable>();
            // Registered before the subscriptions below are made, as these may publish at once and
            // end the pass while it is still being built.
            pass.Set(subscriptions->AsDisposable());
            auto counter = std::make_shared<std::size_t>(0);
            // Subscribed ahead of loading: if an ad is already held, the pass is disposed here and
            // the check below keeps the first zone from being asked.
            ready.Where([](bool r) { return r; })
                .Subscribe([subscriptions](bool) { subscriptions->Dispose(); })
                .AddTo(*subscriptions);
            loading.Where([](bool inFlight) { return !inFlight; })
                .Subscribe([subscriptions, counter, zones, ask](bool) {
                    if (subscriptions->IsDisposed()) return;
                    // With 3 zones, the first three falses ask zones 0, 1 and 2, and a fourth ends
                    // the pass.
                    if (*counter >= zones) {
                        subscriptions->Dispose();
                        return;
                    }
                    // The counter moves on before ask runs, so a load that fails inside the call
                    // leads to the next zone and not to the same one again.
                    ask((*counter)++);
                })
                .AddTo(*subscriptions);
        })
        .AddTo(_disposable);
}

}  // namespace delve
