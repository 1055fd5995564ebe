// The attribution service's start: its settings, a new start at each further play session, the
// retained days, and nothing done twice.
#include "services/analytics/AppsFlyerService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/analytics/AttributionLocal.h"
#include "state/record/PlayerData.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

// Puts a local recorder in place of the current attribution SDK, so the tests can read which calls
// the service made and in what order. The service is a singleton that keeps its started state, so
// it is destroyed after each test.
class AppsFlyerServiceTest : public testing::EconomyTest {
protected:
    AppsFlyerServiceTest() { previous = sdk::Attribution::SetCurrent(&attribution); }
    ~AppsFlyerServiceTest() override {
        // The service goes first, while the recorder is still current. The former SDK is put back
        // before the member `attribution` is destroyed, so the global pointer never refers to a
        // dead object.
        AppsFlyerService::DestroyInstanceForTests();
        sdk::Attribution::SetCurrent(previous);
    }
    sdk::AttributionLocal attribution;
    sdk::Attribution* previous = nullptr;
};

TEST_F(AppsFlyerServiceTest, StartsOnceWithItsSettingsAndAgainAtEachFurtherSession) {
    Data().PlayerId = "player-7";
    Data().SessionNumber.Value(1);
    AppsFlyerService::Instance().InitializeAppsFlyer();
    AppsFlyerService::Instance().InitializeAppsFlyer();  // a restart of the start-up
    using Kind = sdk::AttributionLocal::CallKind;
    // Guards the four index reads below. The three settings have to come before the start, so the
    // order is checked call by call.
    ASSERT_GE(attribution.Calls().size(), 4u);
    EXPECT_EQ(attribution.Calls()[0].kind, Kind::DeveloperKey);
    EXPECT_EQ(attribution.Calls()[1].kind, Kind::AppId);
    EXPECT_EQ(attribution.Calls()[2].kind, Kind::CustomerUserId);
    EXPECT_EQ(attribution.Calls()[3].kind, Kind::Start);
    EXPECT_EQ(attribution.DeveloperKey(), "abcdefghijklmnopqrstuv");
    EXPECT_EQ(attribution.AppId(), "test.product.app");
    EXPECT_EQ(attribution.CustomerUserId(), "player-7");
    EXPECT_EQ(attribution.Starts(), 1);

    // Three sessions after the start: the second and the third start it again.
    Data().SessionNumber.Value(2);
    Data().SessionNumber.Value(3);
    // One start from the start-up and one for each of the two changes. Had the repeated start-up
    // subscribed a second time, each change would count twice and give 5.
    EXPECT_EQ(attribution.Starts(), 3);
    EXPECT_TRUE(attribution.Events().empty());
}

TEST_F(AppsFlyerServiceTest, EachNewRetainedDaySendsItsCountWithoutGlobalParameters) {
    Data().DaysRetained.Value(2);
    AppsFlyerService::Instance().InitializeAppsFlyer();
    EXPECT_TRUE(attribution.Events().empty()) << "the day at the start is not sent";
    Data().DaysRetained.Value(3);
    const auto events = attribution.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Retained_Day");
    // The comparison covers the whole list, so any global parameter beside "Day" would fail it.
    EXPECT_EQ(events[0].values, (sdk::Attribution::Values{{"Day", "3"}}));
}

}  // namespace
}  // namespace delve
