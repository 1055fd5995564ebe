// The analytics stand-in keeps what it is given, in order, and is what Current() serves.
#include "platform/sdk/analytics/AnalyticsLocal.h"

#include <gtest/gtest.h>

namespace delve::sdk {
namespace {

TEST(AnalyticsLocalTest, KeepsEveryEventWithItsParametersInOrder) {
    AnalyticsLocal analytics;
    analytics.LogEvent("A", {{"x", "1"}, {"y", "2"}});
    analytics.LogEvent("B", {});
    analytics.LogEvent("A", {{"x", "3"}});
    ASSERT_EQ(analytics.Events().size(), 3u);
    EXPECT_EQ(analytics.Events()[1].name, "B");
    // The filter keeps the order: the events at positions 0 and 2 become 0 and 1.
    const auto as = analytics.EventsNamed("A");
    ASSERT_EQ(as.size(), 2u);
    EXPECT_EQ(as[0].Parameter("y"), "2");
    EXPECT_EQ(as[1].Parameter("x"), "3");
    // A parameter that was not given comes back empty and is not carried over from the earlier
    // "A".
    EXPECT_FALSE(as[1].Parameter("y"));
    analytics.SetUserId("player");
    analytics.SetUserProperty("Level", "4");
    // Setting a property again replaces its value but still counts, hence 2 sets with the value
    // "5".
    analytics.SetUserProperty("Level", "5");
    EXPECT_EQ(analytics.UserId(), "player");
    EXPECT_EQ(analytics.UserProperties().at("Level").value, "5");
    EXPECT_EQ(analytics.UserProperties().at("Level").sets, 2);
    analytics.Clear();
    EXPECT_TRUE(analytics.Events().empty());
    EXPECT_TRUE(analytics.UserProperties().empty());
}

TEST(AnalyticsLocalTest, AnInstalledServiceReplacesTheBuiltInOneUntilRemoved) {
    Analytics& builtIn = Analytics::Current();
    AnalyticsLocal mine;
    // Returns the service installed before, and null while the built-in one is serving.
    EXPECT_EQ(Analytics::SetCurrent(&mine), nullptr);
    Analytics::Current().LogEvent("E", {});
    EXPECT_EQ(mine.Events().size(), 1u);
    // Null brings the built-in service back. This has to happen before `mine` is destroyed, as
    // Current() refers to it.
    EXPECT_EQ(Analytics::SetCurrent(nullptr), &mine);
    EXPECT_EQ(&Analytics::Current(), &builtIn);
}

}  // namespace
}  // namespace delve::sdk
