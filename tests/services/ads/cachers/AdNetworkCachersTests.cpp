/*
 * Runs the whole set of network cachers with a zone for AdColony alone, and checks the order of
 * the cachers, which networks get asked and that disposal stops the asking.
 */
#include "services/ads/cachers/AdNetworkCachers.h"

#include <gtest/gtest.h>

#include "services/ads/cachers/AdColonyCacher.h"
#include "services/ads/cachers/AdMobCacher.h"
#include "services/ads/cachers/FacebookCacher.h"
#include "tests/services/ads/providers/ProviderTesting.h"

namespace delve {
namespace {

using AdNetworkCachersTest = testing::ProviderTest;

TEST_F(AdNetworkCachersTest, WithoutAdMobAndFacebookZonesOnlyAdColonyIsPreloadedUntilDisposed) {
    Tables("Zone\tAdColony\nzone\t40\n");
    FlooredProvidersFactory::Instance().Init();
    // The zone never fills, so AdColony stays without an ad and its cycles keep coming.
    adColony.Script().SetZone("c", {false, 0.0, 0.0});
    AdColonyProvider::Instance().LateInitialize();
    AdNetworkCachers cachers;
    ASSERT_EQ(cachers.Cachers().size(), 3u);
    EXPECT_NE(dynamic_cast<const FacebookCacher*>(cachers.Cachers()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const AdMobCacher*>(cachers.Cachers()[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<const AdColonyCacher*>(cachers.Cachers()[2].get()), nullptr);
    // Requests go out at 0 and 60 seconds, hence two after 61.
    Seconds(61.0);
    EXPECT_EQ(adColony.Script().Requests().size(), 2u);
    EXPECT_TRUE(admob.Script().Requests().empty());
    EXPECT_TRUE(audience.Script().Requests().empty());
    cachers.Dispose();
    // These 130 seconds would pass the marks at 120 and 180 if a cycle still ran.
    Seconds(130.0);
    EXPECT_EQ(adColony.Script().Requests().size(), 2u) << "every cycle ended with the scene";
}

}  // namespace
}  // namespace delve
