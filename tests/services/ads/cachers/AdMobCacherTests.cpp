/*
 * Follows the order and timing of the AdMob cacher's requests. A pass asks the zones one after
 * another, each after the previous one has failed, and a load ends it; a new cycle starts every 60
 * seconds while no ad is held. The tests script each zone's answer, advance time and compare the
 * list of units asked.
 */
#include "services/ads/cachers/AdMobCacher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/ads/providers/AdMobFlooredProvider.h"
#include "tests/services/ads/providers/ProviderTesting.h"

namespace delve {
namespace {

using Requests = std::vector<std::string>;

// AdMob zones z1 (30), z2 (20) and z3 (10), each answering its request a second later.
class AdMobCacherTest : public testing::ProviderTest {
protected:
    AdMobCacherTest() {
        Tables("Zone\tAdMob\nz1\t30\nz2\t20\nz3\t10\n", "z1\tam1\nz2\tam2\nz3\tam3\n");
        for (const char* unit : {"am1", "am2", "am3"})
            admob.Script().SetZone(unit, {false, 1.0, 0.0});
        FlooredProvidersFactory::Instance().Init();
        // AdMob is the only network in the table, so its provider is the first in the list.
        provider = std::dynamic_pointer_cast<AdMobFlooredProvider>(
            FlooredProvidersFactory::Instance().FlooredAdProviders()->front());
    }
    const Requests& Asked() { return admob.Script().Requests(); }

    std::shared_ptr<AdMobFlooredProvider> provider;
    AdMobCacher cacher;
};

TEST_F(AdMobCacherTest, APassAsksEveryZoneOnceInOrderAndTheNextStartsAMinuteAfterTheCycle) {
    cacher.Init();
    // The first request goes out inside Init, before any frame.
    EXPECT_EQ(Asked(), Requests{"am1"});
    Seconds(10.0);
    EXPECT_EQ(Asked(), (Requests{"am1", "am2", "am3"}));
    Seconds(49.5);  // 59.5 s after the cycle began
    EXPECT_EQ(Asked().size(), 3u);
    // Now at 60.5 s, just past the start of the second cycle.
    Seconds(1.0);
    EXPECT_EQ(Asked(), (Requests{"am1", "am2", "am3", "am1"}));
}

TEST_F(AdMobCacherTest, AZoneThatLoadsEndsThePassAndTheCycleUntilItsAdIsShown) {
    admob.Script().SetZone("am2", {true, 1.0, 0.0});
    cacher.Init();
    // Long enough for cycles at 60 and 120, had the loaded ad not stopped them.
    Seconds(130.0);
    EXPECT_EQ(Asked(), (Requests{"am1", "am2"})) << "z3 is never asked";
    EXPECT_TRUE(provider->AdsReady().Value());
    EXPECT_EQ(provider->Zone().Value(), "z2");
    EXPECT_EQ(provider->FloorValue().Value(), 20);

    Collect(provider->Show());
    Frames(4);
    ASSERT_EQ(results, std::vector<V2PShowResult>{V2PShowResult::Finished});
    EXPECT_EQ(Asked().back(), "am1") << "a shown ad starts a new cycle from the first zone";
    EXPECT_EQ(Asked().size(), 3u);
}

TEST_F(AdMobCacherTest, ACycleThatStartsWhileARequestIsInFlightWaitsForItsAnswer) {
    struct Case {
        bool fills;
        Requests asked;  // by the time a second cycle could have asked more
    };
    const Case cases[] = {
        {false, {"am1", "am1"}},  // failed: the new pass starts with z1
        {true, {"am1"}},          // succeeded: the pass and the cycle end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fills ? "it fills" : "it fails");
        // Each case needs new services, or an ad loaded in one would carry over to the next.
        ForgetServices();
        admob.Script().ClearRecords();
        // An answer after 90 s outlasts the 60 s cycle.
        admob.Script().SetZone("am1", {c.fills, 90.0, 0.0});
        FlooredProvidersFactory::Instance().Init();
        AdMobCacher slow;
        slow.Init();
        Seconds(61.0);  // a new cycle began at 60
        EXPECT_EQ(Asked(), Requests{"am1"}) << "the new pass waits";
        // At 101 s the answer has come. After a failure the waiting pass asks am1 again, and that
        // request is itself still open.
        Seconds(40.0);
        EXPECT_EQ(Asked(), c.asked);
        slow.Dispose();
    }
}

TEST_F(AdMobCacherTest, ADisposedCacherAsksNothingMore) {
    cacher.Init();
    cacher.Dispose();
    Seconds(130.0);
    EXPECT_EQ(Asked(), Requests{"am1"}) << "the request in flight still completes";
    EXPECT_FALSE(provider->Provider()->Loading().Value());
}

}  // namespace
}  // namespace delve
