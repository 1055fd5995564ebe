/*
 * Derives a floor from the wrapped provider's readiness and forwards the ad calls to it unchanged.
 */
#include "services/ads/AdProviderDelegate.h"

#include <utility>

namespace delve {

// The provider must not be null. It is stored first because the network id and the floor are both
// read through the member, the parameter having been moved from.
AdProviderDelegate::AdProviderDelegate(std::shared_ptr<AdProvider> provider, std::string zone,
                                       std::int32_t floor)
    : _provider(std::move(provider)),
      m_maxFloor(floor),
      m_networkId(_provider->NetworkId()),
      m_floorValue(_provider->AdsReady()
                       .Select([floor](bool ready) { return ready ? floor : std::int32_t{0}; })
                       .ToReadOnlyReactiveProperty()),
      m_zone(std::optional<std::string>(std::move(zone))) {}

AdProviderDelegate::~AdProviderDelegate() {
    // Ends the derived floor here, as the shared provider may live on.
    m_floorValue.Dispose();
}

rx::ReadOnlyReactiveProperty<bool> AdProviderDelegate::AdsReady() const {
    return _provider->AdsReady();
}

void AdProviderDelegate::Init() {
    _provider->Init();
}

void AdProviderDelegate::TryToCache() {
    _provider->TryToCache();
}

rx::Observable<V2PShowResult> AdProviderDelegate::Show() {
    return _provider->Show();
}

}  // namespace delve
