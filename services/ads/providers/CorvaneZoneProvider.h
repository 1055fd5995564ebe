#pragma once
// The Corvane network over all its zones. The library loads by itself; once a second of the game
// clock (MasterTicksSlow) the provider takes as its current zone the first zone, in the floor
// table's order, whose placement id the library reports ready, or none; only a change is
// applied. It holds an ad while it has a current zone, whose label and floor are Zone and
// FloorValue (none and 0 without one). A show of a zone the library no longer reports ready
// fails at once; otherwise the library's result passes through (failed, skipped, finished; any
// other value is a failure). The library answers on the main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/ads/FlooredAdProvider.h"
#include "state/tables/shop/ZoneData.h"

namespace delve {

class CorvaneZoneProvider final : public FlooredAdProvider {
public:
    explicit CorvaneZoneProvider(std::vector<ZoneData> zones);
    ~CorvaneZoneProvider() override;
    CorvaneZoneProvider(const CorvaneZoneProvider&) = delete;
    CorvaneZoneProvider& operator=(const CorvaneZoneProvider&) = delete;

    [[nodiscard]] rx::ReadOnlyReactiveProperty<std::int32_t> FloorValue() const override {
        return m_floorValue;
    }
    [[nodiscard]] rx::ReadOnlyReactiveProperty<std::optional<std::string>> Zone() const override {
        return m_zone;
    }
    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> AdsReady() const override {
        return m_adsReady;
    }
    [[nodiscard]] AdNetwork NetworkId() const override { return AdNetwork::Corvane; }
    // Once: starts the readiness poll.
    void Init() override;
    // The library loads by itself.
    void TryToCache() override {}
    [[nodiscard]] rx::Observable<V2PShowResult> Show() override;

    // One look at the zones, as each tick of the poll makes it.
    void Poll();

private:
    void SetCurrent(const std::optional<ZoneData>& zone);

    std::vector<ZoneData> _data;
    rx::ReactiveProperty<std::optional<ZoneData>> _current;
    rx::ReadOnlyReactiveProperty<bool> m_adsReady;
    rx::ReadOnlyReactiveProperty<std::int32_t> m_floorValue;
    rx::ReadOnlyReactiveProperty<std::optional<std::string>> m_zone;
    rx::CompositeDisposable m_disposable;
    bool m_inited = false;
};

}  // namespace delve
