/*
 * Checks that a scoped capture takes over the log sink, sorts messages by level, and hands the
 * earlier sink back when its scope ends.
 */
#include "platform/io/Log.h"

#include <gtest/gtest.h>

namespace delve::io {
namespace {

TEST(LogTests, CaptureCollectsBothLevelsAndRestoresThePreviousSink) {
    std::vector<std::string> outer;
    auto previous = Log::SetSink([&](LogLevel, std::string_view m) { outer.emplace_back(m); });
    {
        LogCapture capture;
        Log::Warning("first");
        Log::Error("second");
        ASSERT_EQ(capture.Records().size(), 2u);
        EXPECT_EQ(capture.Messages(LogLevel::Warning), std::vector<std::string>{"first"});
        EXPECT_EQ(capture.Messages(LogLevel::Error), std::vector<std::string>{"second"});
        EXPECT_TRUE(capture.Contains("seco"));
        EXPECT_FALSE(capture.Contains("third"));
    }
    // The capture is gone here, so this reaches the outer sink. That outer ends up with only
    // "after" also shows the two captured messages were not passed on to it.
    Log::Warning("after");
    Log::SetSink(std::move(previous));
    EXPECT_EQ(outer, std::vector<std::string>{"after"});
}

}  // namespace
}  // namespace delve::io
