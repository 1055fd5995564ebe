// Where the record takes the app's version and the time from.
#include "state/record/RecordEnvironment.h"

#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/engine/time/ClockScope.h"
#include "platform/engine/time/ManualClock.h"

namespace delve {
namespace {

TEST(RecordEnvironment, WithoutSourcesTheVersionAndTimeAreTheApplicationsAndSourcesReplaceThem) {
    auto& application = app::Application::Instance();
    const std::string previousVersion = application.Version();
    auto previousSource = RecordEnvironment::SetAppVersion({});
    application.SetVersion("9.8.7");
    EXPECT_EQ(RecordEnvironment::AppVersion(), "9.8.7");

    // And the time the server-synchronised clock's: before any answer, the engine clock's.
    engine::ManualClock clock(638'500'000'000'000'000, false);
    engine::ClockScope scope(clock);
    auto previousNow = RecordEnvironment::SetNowTicks({});
    EXPECT_EQ(RecordEnvironment::NowTicks(), 638'500'000'000'000'000);

    RecordEnvironment::SetAppVersion([] { return std::string("1.2"); });
    EXPECT_EQ(RecordEnvironment::AppVersion(), "1.2");
    RecordEnvironment::SetNowTicks([] { return std::int64_t{42}; });
    EXPECT_EQ(RecordEnvironment::NowTicks(), 42);

    RecordEnvironment::SetNowTicks(std::move(previousNow));
    RecordEnvironment::SetAppVersion(std::move(previousSource));
    application.SetVersion(previousVersion);
}

}  // namespace
}  // namespace delve
