/*
 * Feeds lines to a ConsoleLog whose sink collects them in a vector, and compares that vector with
 * the expected output. The first Write of a line comes out at once with its level in front and the
 * colour tags removed. Repeats are only counted until Flush reports them, as long as the line is
 * among the remembered ones.
 */
#include "platform/io/ConsoleLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace delve::io {
namespace {

struct Lines {
    std::vector<std::string> written;
    // The sink keeps a pointer to this object, so a Lines has to stay where it was built. The
    // vector is declared first and therefore exists before the log and outlives it.
    ConsoleLog log{[this](std::string_view line) { written.emplace_back(line); }};
};

TEST(ConsoleLogTests, ALineIsWrittenPlainAndARepeatedOneOnceWithItsCountOnFlush) {
    Lines out;
    out.log.Write(LogLevel::Warning, "<color=yellow>[AUDIO] - </color>No listener");
    // With the write before the loop, the listener line comes to 1 + 72 = 73 and the tween line to
    // 72.
    for (int i = 0; i < 72; ++i) {
        out.log.Write(LogLevel::Warning, "A tween ended");
        out.log.Write(LogLevel::Warning, "<color=yellow>[AUDIO] - </color>No listener");
    }
    out.log.Write(LogLevel::Error, "A tween ended");  // another level: another line
    out.log.Write(LogLevel::Warning, "once");
    EXPECT_EQ(out.written, (std::vector<std::string>{"[warning] [AUDIO] - No listener",
                                                     "[warning] A tween ended",
                                                     "[error] A tween ended", "[warning] once"}));
    out.written.clear();
    out.log.Flush();
    EXPECT_EQ(out.written,
              (std::vector<std::string>{"[warning] [AUDIO] - No listener (73 times in all)",
                                        "[warning] A tween ended (72 times in all)"}));
    // Counting starts afresh: the line is news again.
    out.written.clear();
    out.log.Write(LogLevel::Warning, "A tween ended");
    out.log.Flush();
    EXPECT_EQ(out.written, std::vector<std::string>{"[warning] A tween ended"});
}

TEST(ConsoleLogTests, PastTheRememberedLinesNewOnesAreWrittenEveryTime) {
    Lines out;
    for (std::size_t i = 0; i < ConsoleLog::kRemembered; ++i) {
        out.log.Write(LogLevel::Warning, "line " + std::to_string(i));
    }
    out.log.Write(LogLevel::Warning, "line 0");
    out.log.Write(LogLevel::Warning, "new");
    out.log.Write(LogLevel::Warning, "new");
    ASSERT_EQ(out.written.size(), ConsoleLog::kRemembered + 2);
    EXPECT_EQ(out.written.back(), "[warning] new");
}

}  // namespace
}  // namespace delve::io
