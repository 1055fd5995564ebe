/*
 * Gathers the loading providers behind the Facebook delegates and runs them as one network: their
 * readiness and loading flags are merged into two streams, which drive a single waterfall over the
 * zones.
 */
#include "services/ads/cachers/FacebookCacher.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "services/ads/AdProviderDelegate.h"
#include "services/ads/LoadingProvider.h"

namespace delve {
namespace {

// True while any of them is (an or over them, from false).
rx::Observable<bool> AnyOf(const std::vector<rx::Observable<bool>>& flags) {
    // Repeats are dropped because the waterfall asks one more zone at each false of the loading
    // stream. With flags {true, false} turning to {true, true} the result stays true and nothing
    // is published.
    return rx::CombineLatest(flags)
        .Select([](const std::vector<bool>& each) {
            return std::any_of(each.begin(), each.end(), [](bool b) { return b; });
        })
        .DistinctUntilChanged();
}

}  // namespace

void FacebookCacher::Init() {
    if (!_flooredProviders) return;
    std::vector<std::weak_ptr<LoadingProvider>> zones;
    std::vector<rx::Observable<bool>> ready;
    std::vector<rx::Observable<bool>> loading;
    for (const auto& provider : *_flooredProviders) {
        if (provider->NetworkId() != AdNetwork::Facebook) continue;
        const auto* delegate = dynamic_cast<const AdProviderDelegate*>(provider.get());
        if (delegate == nullptr) continue;
        auto loader = std::dynamic_pointer_cast<LoadingProvider>(delegate->Provider());
        if (!loader) continue;
        // The three lists grow together, after the checks, so index i is a provider that can be
        // asked and zones.size() counts no skipped entry.
        zones.push_back(loader);
        ready.push_back(loader->AdsReady().AsObservable());
        loading.push_back(loader->Loading().AsObservable());
    }
    if (zones.empty()) return;
    const rx::Observable<bool> anyReady = AnyOf(ready);
    bindWaterfall(anyReady, AnyOf(loading), anyReady, zones.size(), [zones](std::size_t i) {
        if (i >= zones.size()) return;
        if (auto provider = zones[i].lock()) preload(*provider);
    });
}

}  // namespace delve
