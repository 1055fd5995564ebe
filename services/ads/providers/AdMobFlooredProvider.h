#pragma once
// The AdMob network with its zones: the zone it works with now (the first at first; SetZone
// moves it, which the AdMob cacher does as its waterfall goes down the zones), whose label is
// Zone and whose floor is FloorValue while the network holds an ad (0 while it does not). A
// request for an ad asks for that zone's ad unit; readiness and the show are the zone
// provider's.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/ReactiveProperty.h"
#include "services/ads/FlooredAdProvider.h"
#include "services/ads/providers/AdMobZoneProvider.h"
#include "state/tables/shop/ZoneData.h"

namespace delve {

class AdMobFlooredProvider final : public FlooredAdProvider {
public:
    AdMobFlooredProvider(std::shared_ptr<AdMobZoneProvider> provider, std::vector<ZoneData> zones);
    ~AdMobFlooredProvider() override;
    AdMobFlooredProvider(const AdMobFlooredProvider&) = delete;
    AdMobFlooredProvider& operator=(const AdMobFlooredProvider&) = delete;

    [[nodiscard]] rx::ReadOnlyReactiveProperty<std::int32_t> FloorValue() const override {
        return m_floorValue;
    }
    [[nodiscard]] rx::ReadOnlyReactiveProperty<std::optional<std::string>> Zone() const override {
        return m_zone;
    }
    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> AdsReady() const override {
        return _provider->AdsReady();
    }
    [[nodiscard]] AdNetwork NetworkId() const override { return AdNetwork::AdMob; }
    void Init() override { _provider->Init(); }
    // Asks for the current zone's ad unit.
    void TryToCache() override;
    [[nodiscard]] rx::Observable<V2PShowResult> Show() override { return _provider->Show(); }

    // Works with the first zone of that label from now on; an unknown label changes nothing.
    void SetZone(const std::string& zone);

    [[nodiscard]] const std::shared_ptr<AdMobZoneProvider>& Provider() const { return _provider; }
    [[nodiscard]] const std::vector<ZoneData>& Zones() const { return _data; }

private:
    std::shared_ptr<AdMobZoneProvider> _provider;
    rx::ReactiveProperty<ZoneData> _current;
    std::vector<ZoneData> _data;
    rx::ReadOnlyReactiveProperty<std::int32_t> m_floorValue;
    rx::ReadOnlyReactiveProperty<std::optional<std::string>> m_zone;
};

}  // namespace delve
