/*
 * Drives the stream of cycle starts with a hand-set readiness flag and records the engine time of
 * each start, so the timing is checked without a provider.
 */
#include "services/ads/cachers/SingleNetworkCacher.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"
#include "tests/services/ads/providers/ProviderTesting.h"

namespace delve {
namespace {

using LoadingCycleTest = testing::ProviderTest;

TEST_F(LoadingCycleTest, ALoadingCycleStartsAtOnceAndEveryMinuteUntilTheNetworkHoldsAnAd) {
    rx::ReactiveProperty<bool> ready{false};
    std::vector<double> starts;
    held.push_back(SingleNetworkCacher::beginningsOfLoadingCycle(ready.AsObservable())
                       .Subscribe([&](rx::Unit) { starts.push_back(engine.frameTime().time); }));
    EXPECT_EQ(starts, std::vector<double>{0.0}) << "at once";
    Seconds(59.0);
    EXPECT_EQ(starts.size(), 1u);
    // 59 and 62 seconds make 121, just past the second minute mark.
    Seconds(62.0);
    ASSERT_EQ(starts.size(), 3u) << "at 60 and 120";
    ready.Value(true);
    Seconds(120.0);
    EXPECT_EQ(starts.size(), 3u) << "no cycle while it holds an ad";
    ready.Value(false);
    EXPECT_EQ(starts.size(), 4u) << "a new cycle at once when it no longer does";
    Seconds(30.0);
    // The flip comes 30 seconds into the fourth cycle. Had that cycle's timer lived on, it would
    // have fired 30 seconds later, within the 59 waited below, and made six starts instead of
    // five.
    ready.Value(true);
    ready.Value(false);
    Seconds(59.0);
    EXPECT_EQ(starts.size(), 5u) << "the new cycle replaced the one before";
}

}  // namespace
}  // namespace delve
