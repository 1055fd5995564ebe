/*
 * Pairs the AdMob zone provider with a table of zones and keeps one of them current. The floor and
 * the label are both derived from that one value, so a single write in SetZone moves them
 * together. TryToCache reads it at the moment of the call, so SetZone has to come first for a
 * request to ask for the new zone's ad unit.
 */
#include "services/ads/providers/AdMobFlooredProvider.h"

#include <utility>

#include "services/ads/ProviderThreadCheck.h"

namespace delve {

// _current copies the first zone before the table is moved into _data, and members initialise in
// declaration order, so _current must stay declared ahead of _data. An empty table leaves a
// default ZoneData.
AdMobFlooredProvider::AdMobFlooredProvider(std::shared_ptr<AdMobZoneProvider> provider,
                                           std::vector<ZoneData> zones)
    : _provider(std::move(provider)),
      _current(zones.empty() ? ZoneData{} : zones.front()),
      _data(std::move(zones)),
      m_floorValue(rx::CombineLatest(_provider->AdsReady(), _current,
                                     [](bool ready, const ZoneData& zone) {
                                         return ready ? static_cast<std::int32_t>(zone.Floor)
                                                      : std::int32_t{0};
                                     })
                       .ToReadOnlyReactiveProperty()),
      m_zone(_current
                 .Select([](const ZoneData& zone) { return std::optional<std::string>(zone.Zone); })
                 .ToReadOnlyReactiveProperty()) {}

AdMobFlooredProvider::~AdMobFlooredProvider() {
    // The derived properties end before _current and _provider, which feed them.
    m_floorValue.Dispose();
    m_zone.Dispose();
}

void AdMobFlooredProvider::TryToCache() {
    _provider->RequestRewardedAd(_current.Value().AdUnit);
}

void AdMobFlooredProvider::SetZone(const std::string& zone) {
    for (const ZoneData& data : _data) {
        if (data.Zone != zone) continue;
        ProviderThreadCheck::Check("AdMobFlooredProvider._current");
        _current.Value(data);
        return;
    }
}

}  // namespace delve
