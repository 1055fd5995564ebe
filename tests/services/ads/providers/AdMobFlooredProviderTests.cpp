/*
 * Checks that the floored provider joins a table of zones to one shared AdMob zone provider. The
 * current zone chooses the ad unit to request and the floor to report, and the floor reads 0 while
 * no ad is held.
 */
#include "services/ads/providers/AdMobFlooredProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/services/ads/providers/ProviderTesting.h"

namespace delve {
namespace {

using AdMobFlooredProviderTest = testing::ProviderTest;

TEST_F(AdMobFlooredProviderTest, TheCurrentZonesFloorCountsWhileAnAdIsHeldAndSetZoneMovesIt) {
    auto zones = std::make_shared<AdMobZoneProvider>();
    // Two rows share the label z2. The first one wins, so z2 means unit am2 with floor 20, and
    // am2-second with floor 5 is not asked.
    AdMobFlooredProvider provider(zones,
                                  {{"z1", "am1", 30}, {"z2", "am2", 20}, {"z2", "am2-second", 5}});
    provider.Init();
    EXPECT_EQ(provider.Zone().Value(), "z1");
    EXPECT_EQ(provider.FloorValue().Value(), 0);
    provider.SetZone("z2");
    provider.SetZone("unknown");  // changes nothing
    EXPECT_EQ(provider.Zone().Value(), "z2");
    provider.TryToCache();
    Frames(3);
    EXPECT_EQ(admob.Script().Requests(), std::vector<std::string>{"am2"}) << "the first z2 row";
    EXPECT_TRUE(provider.AdsReady().Value());
    EXPECT_EQ(provider.FloorValue().Value(), 20);
    // The held ad was loaded from am2, yet the reported floor moves from 20 to 30 with the zone,
    // without a new request.
    provider.SetZone("z1");
    EXPECT_EQ(provider.FloorValue().Value(), 30) << "the floor follows the current zone";
    Collect(provider.Show());
    Frames(3);
    EXPECT_EQ(results, std::vector<V2PShowResult>{V2PShowResult::Finished});
    EXPECT_EQ(provider.FloorValue().Value(), 0);
}

}  // namespace
}  // namespace delve
