// The ad price floor table and the zone tables of the networks.
#include "state/tables/shop/NetworkConfigParser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigLoadError.h"

namespace delve {
namespace {

// Checks how ad price floors and zone ids are read from text tables and joined into zone data per
// network. This helper builds a text source with the floor table and three zone tables under the
// parser's own keys; a zone table that is not given has a header and no rows. Most tests pass such
// a source to the parser directly. The fixture at the end installs one as the default source of
// Economies instead, so that the calls without a source can be tested, and puts the former one
// back afterwards.
ConfigTextSource Tables(const std::string& floors, const std::string& admob = "Zone\tId\n",
                        const std::string& facebook = "Zone\tId\n",
                        const std::string& corvane = "Zone\tId\n") {
    return ConfigTextSources::FromMap({{NetworkConfigParser::kFloorsKey, floors},
                                       {NetworkConfigParser::kAdMobZonesKey, admob},
                                       {NetworkConfigParser::kFacebookZonesKey, facebook},
                                       {NetworkConfigParser::kCorvaneZonesKey, corvane}});
}

TEST(NetworkFloors, ANetworkWithoutAColumnHasNoFloors) {
    // The header names neither Corvane nor AdColony. That is no error: both get an empty list, and
    // Corvane's zone data is empty with it, while Facebook still finds its floor of 30.
    const auto source = Tables("Zone\tAdMob\tFacebook\nhigh\t40\t30\n");
    EXPECT_TRUE(NetworkConfigParser::ParseCorvaneFloors(source).empty());
    EXPECT_TRUE(NetworkConfigParser::ParseAdColonyFloors(source).empty());
    EXPECT_TRUE(NetworkConfigParser::ParseCorvaneZoneData(source).empty());
    ASSERT_EQ(NetworkConfigParser::ParseFacebookFloors(source).size(), 1u);
}

TEST(NetworkFloors, AnEmptyCellLeavesTheZoneOutForThatNetworkOnly) {
    // In row "high" the AdMob cell is empty, and in row "low" the Facebook cell. Each network
    // therefore gets one zone, and an empty cell is not read as a floor of 0.
    const auto source = Tables("Zone\tAdMob\tFacebook\nhigh\t\t20\nlow\t5\t\n");
    const auto facebook = NetworkConfigParser::ParseFacebookFloors(source);
    ASSERT_EQ(facebook.size(), 1u);
    EXPECT_EQ(facebook[0].Zone, "high");
    EXPECT_EQ(facebook[0].Floor, 20);
    const auto admob = NetworkConfigParser::ParseAdMobFloors(source);
    ASSERT_EQ(admob.size(), 1u);
    EXPECT_EQ(admob[0].Zone, "low");
}

TEST(NetworkFloors, ColumnsMayStandInAnyOrderAndTheFirstMatchWins) {
    // AdMob stands in columns 2 and 3. The first one counts, so the floor is 2 and not 3, and the
    // Facebook column before it is passed over.
    const auto floors = NetworkConfigParser::parseAdNetworkFloors(
        "Zone\tFacebook\tAdMob\tAdMob\nhigh\t1\t2\t3\n", AdNetwork::AdMob);
    ASSERT_EQ(floors.size(), 1u);
    EXPECT_EQ(floors[0].Floor, 2);
    // A text without even a header gives no floors instead of an error.
    EXPECT_TRUE(NetworkConfigParser::parseAdNetworkFloors("", AdNetwork::AdMob).empty());
}

TEST(NetworkFloors, AFloorThatIsNoIntegerStopsNamingTheTable) {
    try {
        (void)NetworkConfigParser::ParseAdMobFloors(Tables("Zone\tAdMob\nhigh\t4.5\n"));
        FAIL();
    } catch (const ConfigLoadError& error) {
        // The table name in the error is the key under which the source holds the text.
        EXPECT_EQ(error.Table(), "Ads/network_floors");
        EXPECT_EQ(error.Row(), 1);
        EXPECT_EQ(error.Column(), 1);
    }
}

TEST(ZoneData, JoinsFloorsAboveZeroWithTheFirstMappingInFloorOrder) {
    const auto source =
        Tables("Zone\tAdMob\nlow\t5\nfree\t0\nhigh\t40\nunmapped\t9\nlow\t6\n",
               "Zone\tId\nhigh\tunit-high\nlow\tunit-low\nlow\tunit-second\nfree\tunit-free\n");
    // A floor of 0 stays among the floors, but no zone data is made of it.
    EXPECT_EQ(NetworkConfigParser::ParseAdMobFloors(source).size(), 5u);
    const auto zones = NetworkConfigParser::ParseAdMobZoneData(source);
    // Of five floors, "free" drops out for its floor of 0 and "unmapped" for having no id. That
    // leaves low 5, high 40 and low 6, in the order of the floor table and not of the zone table.
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_EQ(zones[0].Zone, "low");
    // "low" has two ids in the zone table; the first, unit-low, is taken and unit-second is
    // ignored.
    EXPECT_EQ(zones[0].AdUnit, "unit-low");
    EXPECT_EQ(zones[1].Zone, "high");
    EXPECT_EQ(zones[1].Floor, 40);
    EXPECT_EQ(zones[2].Floor, 6);  // a zone listed twice gives two entries
}

TEST(ZoneMappings, ARowOfOneCellStops) {
    // The third argument is the Facebook table. Its row "high" ends before the id, so the error
    // points to column 1.
    const auto source = Tables("Zone\tFacebook\n", "Zone\tId\n", "Zone\tId\nhigh\n");
    try {
        (void)NetworkConfigParser::ParseFacebookZoneMappings(source);
        FAIL();
    } catch (const ConfigLoadError& error) {
        EXPECT_EQ(error.Table(), "Ads/facebook_zones_android");
        EXPECT_EQ(error.Column(), 1);
    }
    EXPECT_THROW((void)NetworkConfigParser::ParseAdMobZoneMappings(
                     ConfigTextSources::FromMap({{NetworkConfigParser::kFloorsKey, ""}})),
                 ConfigLoadError);  // no text for the zone table
}

// A network's zone data reads its zone table first: with that table missing and a bad floor cell,
// the missing table is the error.
TEST(ZoneData, ReadsTheZoneTableBeforeTheFloors) {
    // The source has no zone tables, and "x" is no integer in either floor column. If the floors
    // were read first, the error would name the floor table instead.
    const auto source = ConfigTextSources::FromMap(
        {{NetworkConfigParser::kFloorsKey, "Zone\tAdMob\tCorvane\nhigh\tx\tx\n"}});
    const struct {
        // A pointer to the form that takes a source, so that one loop can run both networks.
        std::vector<ZoneData> (*parse)(const ConfigTextSource&);
        const char* zoneTable;
    } cases[] = {
        {&NetworkConfigParser::ParseAdMobZoneData, NetworkConfigParser::kAdMobZonesKey},
        {&NetworkConfigParser::ParseCorvaneZoneData, NetworkConfigParser::kCorvaneZonesKey}};
    for (const auto& c : cases) {
        try {
            (void)c.parse(source);
            FAIL() << c.zoneTable;
        } catch (const ConfigLoadError& error) {
            EXPECT_EQ(error.Table(), c.zoneTable);
            // Row -1 means that the error belongs to no row: the table was missing before any row
            // could be read.
            EXPECT_EQ(error.Row(), -1);
        }
    }
}

// Without a text source the operations read the tables the economy tables load from, the zone
// tables by their key.
class NetworkTablesOfTheDefaultSource : public ::testing::Test {
protected:
    // The default source is shared by the whole process. The old one has to be saved before the
    // new one is set, or TearDown would have nothing to restore and later tests would read these
    // tables.
    void SetUp() override {
        m_previous = Economies::DefaultTextSource();
        Economies::SetDefaultTextSource(Tables(
            "Zone\tAdMob\tFacebook\tCorvane\tAdColony\nhigh\t40\t30\t20\t10\nlow\t4\t3\t\t1\n",
            "Zone\tId\nhigh\tadmob-high\n", "Zone\tId\nhigh\tfan-high\nlow\tfan-low\n",
            "Zone\tId\nlow\tcorvane-low\nhigh\tcorvane-high\n"));
    }
    // gtest also runs this after a failed ASSERT in the test body, so the shared source is
    // restored then too.
    void TearDown() override { Economies::SetDefaultTextSource(m_previous); }

private:
    ConfigTextSource m_previous;
};

TEST_F(NetworkTablesOfTheDefaultSource, GiveFloorsMappingsAndZoneData) {
    EXPECT_EQ(NetworkConfigParser::ParseAdMobFloors().size(), 2u);
    EXPECT_EQ(NetworkConfigParser::ParseFacebookFloors().size(), 2u);
    // Corvane's cell in row "low" is empty, which leaves one floor; the other three networks have
    // two.
    EXPECT_EQ(NetworkConfigParser::ParseCorvaneFloors().size(), 1u);
    ASSERT_EQ(NetworkConfigParser::ParseAdColonyFloors().size(), 2u);
    EXPECT_EQ(NetworkConfigParser::ParseAdColonyFloors()[1].Floor, 1);
    EXPECT_EQ(NetworkConfigParser::parseAdNetworkFloors(AdNetwork::Facebook)[0].Floor, 30);
    // None matches no column of the floor table, so the list is empty and nothing is thrown.
    EXPECT_TRUE(NetworkConfigParser::parseAdNetworkFloors(AdNetwork::None).empty());

    EXPECT_EQ(NetworkConfigParser::ParseAdMobZoneMappings().size(), 1u);
    EXPECT_EQ(NetworkConfigParser::ParseCorvaneZoneMappings().size(), 2u);
    // The key can also be given as plain text; this one names the Facebook zone table.
    const auto facebook = NetworkConfigParser::parseZoneMapping("Ads/facebook_zones_android");
    ASSERT_EQ(facebook.size(), 2u);
    EXPECT_EQ(facebook[1].Id, "fan-low");
    EXPECT_EQ(NetworkConfigParser::ParseFacebookZoneMappings().size(), 2u);
    // A key that the source does not hold stops, unlike a network without a floor column, which
    // gives an empty list.
    EXPECT_THROW((void)NetworkConfigParser::parseZoneMapping("Ads/no_such_zones"), ConfigLoadError);

    const auto admob = NetworkConfigParser::ParseAdMobZoneData();
    // AdMob has floors for high and low but an id for high alone, so the join gives one entry.
    ASSERT_EQ(admob.size(), 1u);
    EXPECT_EQ(admob[0].AdUnit, "admob-high");
    const auto corvane = NetworkConfigParser::ParseCorvaneZoneData();
    // The reverse case: Corvane has ids for both zones but a floor for high alone. Its id stands
    // second in the zone table, which shows that the join goes by zone name and not by row
    // position.
    ASSERT_EQ(corvane.size(), 1u);
    EXPECT_EQ(corvane[0].Zone, "high");
    EXPECT_EQ(corvane[0].AdUnit, "corvane-high");
    EXPECT_EQ(corvane[0].Floor, 20);
}

}  // namespace
}  // namespace delve
