// The analytics service: the global parameters behind every event, read at the moment of the
// event; the cut at 25 with its error; the repeated name that stops one event only; the
// settings switch; and its start-up.
#include "services/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/heroes/HeroStateFactory.h"
#include "platform/io/Log.h"
#include "services/analytics/GlobalAnalyticsParameters.h"
#include "state/record/PlayerData.h"
#include "state/time/ServerTimeService.h"
#include "state/time/SessionService.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

using Parameters = sdk::Analytics::Parameters;

// Each test sends events through the singleton service and reads them back from `analytics`, the
// recorder that the base fixture supplies together with the player record behind Data(). The
// record is filled first, because the global parameters are taken from it when an event is
// tracked. Events pile up in the recorder until Clear(), so a test that loops over cases clears it
// at each pass and can then look at index 0.
class AnalyticsServiceTest : public testing::EconomyTest {
protected:
    static AnalyticsService& Service() { return AnalyticsService::Instance(); }
    // Drops the values but keeps order and repeats, so comparing two key lists also checks the
    // order.
    static std::vector<std::string> Keys(const Parameters& parameters) {
        std::vector<std::string> keys;
        for (const auto& [name, value] : parameters) keys.push_back(name);
        return keys;
    }
    // Takes the names from the service's own list, so the expected keys follow it. The numbers in
    // the cut test do not: they are worked out for fourteen names and must be changed by hand if
    // the list grows.
    static std::vector<std::string> GlobalNames() {
        return {GlobalAnalyticsParameters::kNames.begin(), GlobalAnalyticsParameters::kNames.end()};
    }
};

// The whole list is compared at once, so a missing, extra or misplaced pair fails just as a wrong
// value does.
TEST_F(AnalyticsServiceTest, AnEventWithoutParametersCarriesTheFourteenGlobalOnesInOrder) {
    Data().AdsInLifetime = 9;
    Data().AdsInSession = 2;
    Data().Gems.Value(40);
    Data().SessionNumber.Value(3);
    Data().LifetimePrestiges.Value(1);
    Data().LifetimeGems.Value(250);
    Data().LifetimeChunk.Value(61);
    // Only the decimal exponent of the coins is sent: 1.5e20 gives "20".
    Data().LifetimeCoins.Value(BigDouble(1.5e20));
    Data().LifetimeCreatures.Value(4);
    HeroStateFactory::GetOrCreateHeroState(0).LifetimeLevel.Value(33);
    Data().LifetimeGears.Value(5);
    Data().LifetimeGearLevels.Value(17);
    // 3 minutes and 59 seconds into this session, after 7 minutes of earlier ones.
    const std::int64_t minute = SessionService::kTicksPerMinute;
    // Started minutes are cut off, not rounded. The session of 3:59 gives "3", and 7:00 + 3:59 =
    // 10:59 of lifetime gives "10"; rounding would give "4" and "11".
    Data().LastSessionStart.Value(ServerTimeService::NowTicks() - 4 * minute + minute / 60);
    Data().SumOfPreviousSessionTimes.Value(7 * minute);
    Service().TrackEvent("Plain");
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(analytics.Events()[0].parameters,
              (Parameters{{"Ads_Lifetime", "9"},
                          {"Ads_Session", "2"},
                          {"Current_Gems", "40"},
                          {"Session_Number", "3"},
                          {"Prestiges", "1"},
                          {"Lifetime_Gems", "250"},
                          {"Max_Chunk", "61"},
                          {"Lifetime_Money_Exponent", "20"},
                          {"Max_Companions_Unlocked", "4"},
                          {"Minutes_In_Lifetime", "10"},
                          {"Minutes_In_Session", "3"},
                          {"Max_Hero_Level", "33"},
                          {"Lifetime_Gears", "5"},
                          {"Lifetime_Gear_Levels", "17"}}));
    // Read anew at every event.
    Data().Gems.Value(41);
    Service().TrackEvent("Plain");
    // Index 1 is the second event, since nothing cleared the recorder; a list built once and kept
    // would still say "40" here.
    EXPECT_EQ(analytics.Events()[1].Parameter("Current_Gems"), "41");
}

TEST_F(AnalyticsServiceTest, AnEventOverTwentyFiveIsCutWithAnErrorListingEveryKey) {
    struct Case {
        int own;
        std::size_t sent;
        bool error;
    };
    // With fourteen global names the totals are 14, 25, 26 and 34. Exactly 25 still goes out whole
    // and without an error; 26 is the first total to be cut.
    for (const Case c : {Case{0, 14, false}, Case{11, 25, false}, Case{12, 25, true},
                         Case{20, 25, true}}) {
        analytics.Clear();
        Parameters own;
        for (int i = 0; i < c.own; ++i) own.emplace_back("P" + std::to_string(i), "v");
        // A new capture for each case, so an error logged by an earlier case cannot satisfy the
        // check of a later one.
        io::LogCapture log;
        Service().TrackEvent("Long", own);
        ASSERT_EQ(analytics.Events().size(), 1u) << c.own;
        const Parameters& sent = analytics.Events()[0].parameters;
        ASSERT_EQ(sent.size(), c.sent) << c.own;
        std::vector<std::string> all = Keys(own);
        // `all` is the list before the cut. The cut takes from its end, so global parameters go
        // first: with 20 own ones only the first five global ones are still sent.
        for (const std::string& name : GlobalNames()) all.push_back(name);
        EXPECT_EQ(Keys(sent), std::vector<std::string>(all.begin(), all.begin() + c.sent))
            << "the own parameters first, then the global ones, in order";
        std::string joined;
        // The error is recognised by the full key list joined with commas, dropped keys included.
        // In the cases without an error the same text must be absent from the log.
        for (const std::string& key : all) joined += (joined.empty() ? "" : ",") + key;
        EXPECT_EQ(log.Contains(joined), c.error) << c.own;
        if (c.own == 12) {
            EXPECT_EQ(all.size(), 26u);
            EXPECT_EQ(Keys(sent).back(), "Lifetime_Gears") << "\"Lifetime_Gear_Levels\" dropped";
        }
    }
}

TEST_F(AnalyticsServiceTest, AnOwnParameterWithAGlobalOrRepeatedNameStopsThatEventOnly) {
    // Two kinds of clash: an own name that equals a global one, and a name given twice among the
    // own ones.
    for (const Parameters& bad : {Parameters{{"Current_Gems", "1"}},
                                  Parameters{{"A", "1"}, {"A", "2"}}}) {
        analytics.Clear();
        io::LogCapture log;
        Service().TrackEvent("Clash", bad);
        EXPECT_TRUE(analytics.Events().empty());
        EXPECT_TRUE(log.Contains("Clash")) << "the stopped event is logged";
        // A well-formed event straight after the clash shows that the refusal leaves no state
        // behind that blocks later events.
        Service().TrackEvent("Next", {{"B", "1"}});
        ASSERT_EQ(analytics.Events().size(), 1u);
        EXPECT_EQ(analytics.Events()[0].name, "Next");
    }
}

TEST_F(AnalyticsServiceTest, TheSwitchOffDropsEventsAndTheStartSetsCollectionAndUserIdOnce) {
    GameSettings::Instance().AnalyticsEnabled = false;
    Service().TrackEvent("Dropped");
    EXPECT_TRUE(analytics.Events().empty());
    GameSettings::Instance().AnalyticsEnabled = true;

    Data().PlayerId = "the-player";
    Service().InitializeAnalytics();
    // The changed id makes a repeated start visible: if the second call did its work again, the
    // user id would be "another" and the count 2.
    Data().PlayerId = "another";
    Service().InitializeAnalytics();
    EXPECT_EQ(analytics.CollectionSwitches(), std::vector<bool>{true});
    EXPECT_EQ(analytics.UserId(), "the-player");
    EXPECT_EQ(analytics.UserIdSets(), 1);
}

}  // namespace
}  // namespace delve
