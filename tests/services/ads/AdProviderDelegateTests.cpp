/*
 * Wraps a fake provider whose own floor is 99 in a delegate given zone z1 and floor 40, and
 * follows one ad from unready to shown: readiness, caching and the show pass through, while zone
 * and floor are the delegate's.
 */
#include "services/ads/AdProviderDelegate.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/services/ads/FakeFlooredProvider.h"

namespace delve {
namespace {

TEST(AdProviderDelegate, ItsFloorIsTheGivenOneWhileTheWrappedProviderHoldsAnAdAndItsZoneStays) {
    auto inner = std::make_shared<testing::FakeFlooredProvider>(AdNetwork::Facebook, "inner", 99);
    AdProviderDelegate delegate(inner, "z1", 40);
    EXPECT_EQ(delegate.NetworkId(), AdNetwork::Facebook);
    EXPECT_EQ(delegate.Zone().Value(), "z1");
    EXPECT_EQ(delegate.FloorValue().Value(), 0);
    inner->SetReady(true);
    EXPECT_TRUE(delegate.AdsReady().Value());
    EXPECT_EQ(delegate.FloorValue().Value(), 40) << "its own floor, not the wrapped one's";
    delegate.TryToCache();
    EXPECT_EQ(inner->requests, 1);
    std::vector<V2PShowResult> heard;
    rx::Disposable show = delegate.Show().Subscribe([&](V2PShowResult r) { heard.push_back(r); });
    inner->Finish(V2PShowResult::Finished);
    EXPECT_EQ(heard, std::vector<V2PShowResult>{V2PShowResult::Finished});
    // Finishing the show uses up the ad, so the floor falls from 40 back to 0.
    EXPECT_EQ(delegate.FloorValue().Value(), 0);
    EXPECT_EQ(delegate.Zone().Value(), "z1");
}

}  // namespace
}  // namespace delve
