/*
 * Checks how a pass walks the Audience Network zones in list order. The fixture sets two floored
 * zones and builds the provider list; the tests then start the cacher and read from the scripted
 * client which ad units were asked, and in what order. A failed load moves the pass on to the next
 * zone, and a filled one ends it.
 */
#include "services/ads/cachers/FacebookCacher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/ads/AdProviderDelegate.h"
#include "tests/services/ads/providers/ProviderTesting.h"

namespace delve {
namespace {

using Requests = std::vector<std::string>;

// Audience Network zones f1 (40) and f2 (25).
class FacebookCacherTest : public testing::ProviderTest {
protected:
    FacebookCacherTest() {
        Tables("Zone\tFacebook\nf1\t40\nf2\t25\n", "", "f1\tfan-1\nf2\tfan-2\n");
        FlooredProvidersFactory::Instance().Init();
    }
    // An index past the list, or an entry that is no delegate, throws and so fails the test.
    static std::shared_ptr<AdProvider> Zone(std::size_t i) {
        const auto& list = *FlooredProvidersFactory::Instance().FlooredAdProviders();
        return dynamic_cast<AdProviderDelegate&>(*list.at(i)).Provider();
    }
    const Requests& Asked() { return audience.Script().Requests(); }

    // Members are built before the constructor's body runs, so the cacher exists before the
    // provider list does, and its Init has to come after.
    FacebookCacher cacher;
};

TEST_F(FacebookCacherTest, WhileOneZoneHoldsAnAdNoCycleRunsAndOnceNoneDoesAPassStartsWithTheFirst) {
    audience.Script().SetZone("fan-2", {false, 0.0, 0.0});
    Zone(0)->TryToCache();
    Frames(3);
    ASSERT_TRUE(Zone(0)->AdsReady().Value());
    cacher.Init();
    Seconds(130.0);
    EXPECT_EQ(Asked(), Requests{"fan-1"}) << "only the load made before";

    // With both zones empty from here, the pass after the show asks fan-1, gets nothing and goes
    // on to fan-2.
    audience.Script().SetZone("fan-1", {false, 0.0, 0.0});
    Collect(Zone(0)->Show());
    Frames(4);
    ASSERT_EQ(results, std::vector<V2PShowResult>{V2PShowResult::Finished});
    Frames(6);
    EXPECT_EQ(Asked(), (Requests{"fan-1", "fan-1", "fan-2"}));
}

TEST_F(FacebookCacherTest, ASuccessfulZoneEndsThePassBeforeTheNextIsAsked) {
    cacher.Init();
    Seconds(130.0);
    EXPECT_EQ(Asked(), Requests{"fan-1"});
    EXPECT_TRUE(Zone(0)->AdsReady().Value());
    EXPECT_FALSE(Zone(1)->AdsReady().Value());
}

}  // namespace
}  // namespace delve
