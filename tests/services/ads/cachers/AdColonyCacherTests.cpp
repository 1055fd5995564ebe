/*
 * Runs the AdColony cacher on stepped time against a scripted zone and counts the requests sent:
 * one a minute while they fail, none once an ad is held.
 */
#include "services/ads/cachers/AdColonyCacher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/services/ads/providers/ProviderTesting.h"

namespace delve {
namespace {

using AdColonyCacherTest = testing::ProviderTest;

TEST_F(AdColonyCacherTest, AFailedRequestIsAskedAgainEveryMinuteUntilAnAdArrives) {
    Tables("Zone\tAdMob\n");  // AdColony is not in the list: it is preloaded all the same
    FlooredProvidersFactory::Instance().Init();
    // The first value says whether the zone fills; here it does not.
    adColony.Script().SetZone("c", {false, 0.0, 0.0});
    AdColonyProvider::Instance().LateInitialize();
    AdColonyCacher cacher;
    cacher.Init();
    Frames(2);
    EXPECT_EQ(adColony.Script().Requests().size(), 1u) << "sent once configured";
    Seconds(59.0);
    EXPECT_EQ(adColony.Script().Requests().size(), 1u);
    Seconds(62.0);
    EXPECT_EQ(adColony.Script().Requests().size(), 3u) << "at 60 and 120";
    adColony.Script().SetZone("c", {true, 0.0, 0.0});
    // About 121 seconds have passed, so 61 more take in the request due at 180, which fills and
    // stops the cycle.
    Seconds(61.0);
    EXPECT_EQ(adColony.Script().Requests().size(), 4u);
    EXPECT_TRUE(AdColonyProvider::Instance().AdsReady().Value());
    Seconds(120.0);
    EXPECT_EQ(adColony.Script().Requests().size(), 4u) << "no cycle while it holds an ad";
}

}  // namespace
}  // namespace delve
