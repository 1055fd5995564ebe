#pragma once
// A floored provider a test drives by hand: it holds an ad when told (its floor is the one it was
// given while it does), and each show waits until the test ends it with a result (Finish), or
// fails at once without an ad. It counts its shows and its requests.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "services/ads/FlooredAdProvider.h"

namespace delve::testing {

class FakeFlooredProvider final : public FlooredAdProvider {
public:
    FakeFlooredProvider(AdNetwork network, std::string zone, std::int32_t floor)
        : m_network(network), m_zone(std::optional<std::string>(std::move(zone))), m_floor(floor) {}

    [[nodiscard]] rx::ReadOnlyReactiveProperty<std::int32_t> FloorValue() const override {
        return m_floorValue;
    }
    [[nodiscard]] rx::ReadOnlyReactiveProperty<std::optional<std::string>> Zone() const override {
        return m_zone;
    }
    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> AdsReady() const override { return m_ready; }
    [[nodiscard]] AdNetwork NetworkId() const override { return m_network; }
    void Init() override {}
    void TryToCache() override { ++requests; }
    [[nodiscard]] rx::Observable<V2PShowResult> Show() override {
        if (!m_ready.Value()) return rx::Observable<V2PShowResult>::Return(V2PShowResult::Failed);
        ++shows;
        rx::Subject<V2PShowResult> outcome = m_outcome;
        return outcome.AsObservable();
    }

    // Holds an ad (its floor counts) or none (floor 0).
    void SetReady(bool ready) {
        m_ready.Value(ready);
        m_floorValue.Value(ready ? m_floor : 0);
    }
    // A new floor for the ad it holds.
    void SetFloor(std::int32_t floor) {
        m_floor = floor;
        if (m_ready.Value()) m_floorValue.Value(floor);
    }
    // Ends the shows waiting for their result.
    void Finish(V2PShowResult result) {
        rx::Subject<V2PShowResult> outcome = m_outcome;
        m_outcome = rx::Subject<V2PShowResult>();
        SetReady(false);
        outcome.OnNext(result);
        outcome.OnCompleted();
    }

    int shows = 0;
    int requests = 0;

private:
    AdNetwork m_network;
    rx::ReactiveProperty<std::optional<std::string>> m_zone;
    std::int32_t m_floor;
    rx::ReactiveProperty<bool> m_ready{false};
    rx::ReactiveProperty<std::int32_t> m_floorValue{0};
    rx::Subject<V2PShowResult> m_outcome;
};

}  // namespace delve::testing
