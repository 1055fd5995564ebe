/*
 * Compares the name and value pairs an AdWatched lists about itself, once for a default record and
 * once for a filled one, order included.
 */
#include "services/ads/AdWatched.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace delve {
namespace {

TEST(AdWatched, AsDictionaryListsZoneAndFloorOnlyWhenPresent) {
    const AdWatched initial;
    EXPECT_EQ(initial.asDictionary(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Placement", "None"}, {"Network", "None"}, {"Result", "None"}}));
    // Floor 8 is expected as the text "8", after the zone. The last argument, 3, shows up in none
    // of the expected pairs.
    const AdWatched full(V2PShowResult::Finished, AdNetwork::AdMob, AdPlacement::DailyDouble,
                         "zone-a", 8, 3);
    EXPECT_EQ(full.asDictionary(),
              (std::vector<std::pair<std::string, std::string>>{{"Placement", "DailyDouble"},
                                                                {"Network", "AdMob"},
                                                                {"Result", "Finished"},
                                                                {"Zone", "zone-a"},
                                                                {"Floor", "8"}}));
}

}  // namespace
}  // namespace delve
