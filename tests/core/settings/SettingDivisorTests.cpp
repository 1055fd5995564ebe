// Divisors from the settings and the tables: a value of 0 or below is taken as 1 and logged
// once per setting, whatever the other settings and the later values do.
#include "core/settings/SettingDivisor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/Log.h"

namespace delve {
namespace {

// Checks which divisor SettingDivisor::Of returns and how many warnings it leaves behind. The
// memory of settings already logged belongs to SettingDivisor and outlives a single test, so the
// fixture clears it before and after each one. A test opens a LogCapture, calls Of, and then
// counts the captured warnings for a setting name. The capture must be open before the first bad
// read, since a later read of that setting logs nothing.
class SettingDivisorTest : public ::testing::Test {
protected:
    SettingDivisorTest() { SettingDivisor::ForgetWarnings(); }
    ~SettingDivisorTest() override { SettingDivisor::ForgetWarnings(); }

    static int Warnings(const io::LogCapture& log, const std::string& setting) {
        int count = 0;
        // The match includes the text after the name, so a count for "A" does not take in a
        // message that starts with "AB is ".
        for (const std::string& message : log.Messages(io::LogLevel::Warning))
            if (message.starts_with(setting + " is ")) ++count;
        return count;
    }
};

TEST_F(SettingDivisorTest, EachSettingIsLoggedOnceWhateverTheOthersAndItsLaterValuesDo) {
    struct Read {
        const char* setting;
        int value;
        int divisor;
    };
    struct Case {
        const char* name;
        std::vector<Read> reads;
        // Per setting read, the warnings the log holds for it at the end.
        std::vector<std::pair<const char*, int>> warnings;
    };
    const Case cases[] = {
        {"a good value passes and is not logged", {{"A", 7, 7}, {"A", 1, 1}}, {{"A", 0}}},
        {"0 is taken as 1, logged once", {{"A", 0, 1}, {"A", 0, 1}, {"A", 0, 1}}, {{"A", 1}}},
        {"alternating bad values are logged once",
         {{"A", 0, 1}, {"A", -1, 1}, {"A", 0, 1}, {"A", -5, 1}},
         {{"A", 1}}},
        {"a bad value of one setting does not silence another",
         {{"A", 0, 1}, {"B", 0, 1}, {"C", -2, 1}},
         {{"A", 1}, {"B", 1}, {"C", 1}}},
        {"the same bad value in two settings is logged for each",
         {{"A", -1, 1}, {"B", -1, 1}, {"A", -1, 1}},
         {{"A", 1}, {"B", 1}}},
        {"a good value between bad ones logs nothing more",
         {{"A", 0, 1}, {"A", 4, 4}, {"A", 0, 1}},
         {{"A", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the names A, B and C, so a warning remembered from one case would
        // silence the next.
        SettingDivisor::ForgetWarnings();
        io::LogCapture log;
        for (const Read& read : c.reads)
            EXPECT_EQ(SettingDivisor::Of(read.value, read.setting), read.divisor) << read.value;
        for (const auto& [setting, count] : c.warnings)
            EXPECT_EQ(Warnings(log, setting), count) << setting;
    }
}

TEST_F(SettingDivisorTest, TheWarningNamesTheSettingAndItsValue) {
    io::LogCapture log;
    EXPECT_EQ(SettingDivisor::Of(-3, "The setting GearMilestoneCount"), 1);
    EXPECT_TRUE(log.Contains("The setting GearMilestoneCount is -3: taken as 1"));
}

TEST_F(SettingDivisorTest, AForgottenSettingIsLoggedAgain) {
    io::LogCapture log;
    SettingDivisor::Of(0, "A");
    // Without this call the second read of 0 would be silent and the count would stay at 1.
    SettingDivisor::ForgetWarnings();
    SettingDivisor::Of(0, "A");
    EXPECT_EQ(Warnings(log, "A"), 2);
}

}  // namespace
}  // namespace delve
