// Where the record takes the app's version and the time from.
#include "state/RecordEnvironment.h"

#include <gtest/gtest.h>

#include "platform/app/Application.h"

namespace delve {
namespace {

TEST(RecordEnvironment, WithoutSourcesTheVersionIsTheApplicationsAndSourcesReplaceIt) {
    auto& application = engine::Application::Instance();
    const std::string previousVersion = application.Version();
    // An empty function takes the source away, so the version falls back to the application's. The
    // old source comes back as the return value and is kept for the end of the test.
    auto previousSource = RecordEnvironment::SetAppVersion({});
    application.SetVersion("9.8.7");
    EXPECT_EQ(RecordEnvironment::AppVersion(), "9.8.7");

    RecordEnvironment::SetAppVersion([] { return std::string("1.2"); });
    EXPECT_EQ(RecordEnvironment::AppVersion(), "1.2");
    auto previousNow = RecordEnvironment::SetNowTicks([] { return std::int64_t{42}; });
    EXPECT_EQ(RecordEnvironment::NowTicks(), 42);

    // The sources and the application are shared by the whole process, so later tests depend on
    // this being put back.
    RecordEnvironment::SetNowTicks(std::move(previousNow));
    RecordEnvironment::SetAppVersion(std::move(previousSource));
    application.SetVersion(previousVersion);
}

}  // namespace
}  // namespace delve
