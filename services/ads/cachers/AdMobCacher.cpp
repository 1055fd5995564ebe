/*
 * Finds the first AdMob provider in the list and runs the zone waterfall over it, with one shared
 * zone provider supplying both the readiness and the loading stream.
 */
#include "services/ads/cachers/AdMobCacher.h"

#include <memory>

#include "services/ads/providers/AdMobFlooredProvider.h"

namespace delve {

void AdMobCacher::Init() {
    if (!_flooredProviders) return;
    std::shared_ptr<AdMobFlooredProvider> admob;
    for (const auto& provider : *_flooredProviders) {
        admob = std::dynamic_pointer_cast<AdMobFlooredProvider>(provider);
        if (admob) break;
    }
    if (!admob || admob->Zones().empty()) return;
    const std::shared_ptr<AdMobZoneProvider>& zones = admob->Provider();
    // Held weakly so that the waterfall's subscriptions do not keep the provider alive.
    std::weak_ptr<AdMobFlooredProvider> weak = admob;
    bindWaterfall(zones->AdsReady().AsObservable(), zones->Loading().AsObservable(),
                  zones->AdsReady().AsObservable(), admob->Zones().size(), [weak](std::size_t i) {
                      auto provider = weak.lock();
                      if (!provider || i >= provider->Zones().size()) return;
                      // The zone is set before the preload, since the request goes out for the
                      // zone selected at that moment.
                      provider->SetZone(provider->Zones()[i].Zone);
                      preload(*provider);
                  });
}

}  // namespace delve
