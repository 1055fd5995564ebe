/*
 * Checks the one-line descriptions of ad providers for three kinds: a floored one, one without
 * floors, and a delegate that gives a plain provider a zone and a floor.
 */
#include "services/ads/FlooredExt.h"

#include <gtest/gtest.h>

#include <memory>

#include "services/ads/AdProviderDelegate.h"
#include "tests/services/ads/FakeFlooredProvider.h"

namespace delve {
namespace {

// A provider that knows nothing of floors.
class PlainProvider final : public AdProvider {
public:
    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> AdsReady() const override { return m_ready; }
    [[nodiscard]] AdNetwork NetworkId() const override { return AdNetwork::AdColony; }
    void Init() override {}
    void TryToCache() override {}
    [[nodiscard]] rx::Observable<V2PShowResult> Show() override {
        return rx::Observable<V2PShowResult>::Return(V2PShowResult::Failed);
    }

private:
    rx::ReactiveProperty<bool> m_ready{true};
};

TEST(FlooredExt, AProviderIsDescribedByItsNetworkZoneFloorAndTheFloorItWasGiven) {
    auto floored = std::make_shared<testing::FakeFlooredProvider>(AdNetwork::AdMob, "high", 60);
    // Given 60 but holding no ad, the fake reports its current floor, 0.
    EXPECT_EQ(FlooredExt::ProviderInfo(*floored), "AdMob/high: 0");
    floored->SetReady(true);
    EXPECT_EQ(FlooredExt::ProviderInfo(*floored), "AdMob/high: 60");
    auto plain = std::make_shared<PlainProvider>();
    EXPECT_EQ(FlooredExt::ProviderInfo(*plain), "AdColony/DEFAULT");
    const AdProviderDelegate delegate(plain, "first", 40);
    // For a delegate the given floor follows the current one after a slash; FlooredProviderInfo
    // leaves that second number out.
    EXPECT_EQ(FlooredExt::ProviderInfo(delegate), "AdColony/first: 40/40");
    EXPECT_EQ(FlooredExt::FlooredProviderInfo(delegate), "AdColony/first: 40");
}

}  // namespace
}  // namespace delve
