// The report, time-away, backend and ad-fill options of the command line: what they take, what
// they need beside them, and the message a refused line gets.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace delve::app {
namespace {

// Feeds argument lists, without a program name, to ParseCommandLine and checks both ways out: an
// empty result with a message in `error`, or options that hold the parsed values. Each refused
// line is a row of arguments and expected message, and one parameterised test runs the rows of
// both tables. The accepted lines have tests of their own, which also pin the values an option has
// when it is left out.
struct Refused {
    std::vector<std::string> args;
    // A part of the message that says what is wrong.
    std::string message;
};

// Empty, as it only carries the row type: a further table needs just another
// INSTANTIATE_TEST_SUITE_P with its own prefix.
class RefusedLines : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedLines, AreRefusedWithAMessageThatNamesTheOption) {
    std::string error;
    EXPECT_FALSE(ParseCommandLine(GetParam().args, error).has_value());
    // Looks for a part of the message, so the wording around it may change freely. The whole
    // message is printed on a mismatch, which shows when a line was refused for another reason
    // than the row means.
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Each row should have one thing wrong, or another refusal could answer first. That is why the bad
// --away values come with --headless and --seed 1: without the seed the message would ask for
// --seed instead of a number. 10081 is one minute over the longest time away.
INSTANTIATE_TEST_SUITE_P(
    ReportAndAway, RefusedLines,
    ::testing::Values(
        Refused{{"--headless", "--report"}, "--report needs a value"},
        Refused{{"--report", "r.json"}, "add --headless"},
        Refused{{"--headless", "--away", "60"},
                "--away moves the simulated clock of a seeded run; add --seed"},
        Refused{{"--headless", "--seed", "1", "--away"}, "--away needs a value"},
        Refused{{"--headless", "--seed", "1", "--away", "-1"}, "--away needs a number"},
        Refused{{"--headless", "--seed", "1", "--away", "10081"}, "--away needs a number"},
        Refused{{"--headless", "--seed", "1", "--away", "nan"}, "--away needs a number"},
        Refused{{"--headless", "--seed", "1", "--away", "1h"}, "--away needs a number"},
        // Numbers are read whole: a comma is no decimal point, and nothing is dropped.
        Refused{{"--headless", "--seed", "1", "--away", "1,5"}, "--away needs a number"},
        Refused{{"--headless", "--seed", "1", "--away", "1.5.0"}, "--away needs a number"},
        Refused{{"--headless", "--seed", "1", "--away", " 15"}, "--away needs a number"},
        Refused{{"--headless", "--minutes", "1,5"}, "--minutes needs a number"},
        Refused{{"--headless", "--minutes", "1_5"}, "--minutes needs a number"},
        Refused{{"--headless", "--minutes", "+3"}, "--minutes needs a number"},
        Refused{{"--headless", "--minutes", "."}, "--minutes needs a number"},
        Refused{{"--seed", "1", "--away", "60"}, "add --headless"},
        Refused{{"--headless", "--ad-fill"}, "--ad-fill needs a value"},
        Refused{{"--headless", "--ad-fill", "101"}, "--ad-fill needs a percentage"},
        Refused{{"--headless", "--ad-fill", "-5"}, "--ad-fill needs a percentage"},
        Refused{{"--headless", "--ad-fill", "half"}, "--ad-fill needs a percentage"},
        Refused{{"--headless", "--ad-fill", "2,5"}, "--ad-fill needs a percentage"}));

// Plain http to another host, a path without /Client/, a user and password in the address, and a
// seeded run are each refused. The row with the password expects only the option's name, so it
// does not fix the reason given.
INSTANTIATE_TEST_SUITE_P(
    Backend, RefusedLines,
    ::testing::Values(
        Refused{{"--headless", "--backend"}, "--backend needs a value"},
        Refused{{"--headless", "--backend", "http://backend.example.com/Client/"},
                "http to this machine"},
        Refused{{"--headless", "--backend", "http://127.0.0.1:8080/"}, "ending in \"/Client/\""},
        Refused{{"--headless", "--backend", "https://user:pw@example.com/Client/"}, "--backend"},
        Refused{{"--headless", "--seed", "1", "--backend", "http://127.0.0.1:8080/Client/"},
                "leave out --seed"}));

TEST(CommandLine, TakesABackendOnThisMachineOrOneOverHttps) {
    std::string error;
    for (const std::string url :
         {"http://127.0.0.1:8080/Client/", "https://backend.example.com/Client/"}) {
        const auto options = ParseCommandLine({"--headless", "--backend", url}, error);
        ASSERT_TRUE(options.has_value()) << error;
        // The address is kept exactly as typed, with its trailing slash.
        EXPECT_EQ(options->backendUrl, url);
    }
    // No --headless here: unlike --report and --away, a backend is also taken by a run in the
    // window.
    const auto window = ParseCommandLine({"--backend", "http://localhost:9/Client/"}, error);
    ASSERT_TRUE(window.has_value()) << error;
    EXPECT_TRUE(ParseCommandLine({"--headless"}, error)->backendUrl.empty());
}

// Decimal minutes as a person writes them are read whole, to the last digit.
TEST(CommandLine, ReadsDecimalMinutesWhole) {
    // The edges of the accepted form: a point may lead (".5" is 0.5) or trail ("2." is 2.0), while
    // the lone "." is among the refused lines.
    const struct {
        const char* text;
        double minutes;
    } cases[] = {{"15", 15.0}, {"1.5", 1.5}, {".5", 0.5}, {"2.", 2.0}, {"0", 0.0},
                 {"0.25", 0.25}, {"10080", 10080.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        // One text goes to both options, so they must read numbers alike. The seed is there for
        // --away.
        const auto options = ParseCommandLine(
            {"--headless", "--seed", "1", "--minutes", c.text, "--away", c.text}, error);
        ASSERT_TRUE(options.has_value()) << error;
        // Minutes are optional, so "0" must give a value of 0.0 and not count as left out. The
        // time away has no such state: it is 0.0 when not given.
        ASSERT_TRUE(options->minutes.has_value());
        EXPECT_DOUBLE_EQ(*options->minutes, c.minutes);
        EXPECT_DOUBLE_EQ(options->awayMinutes, c.minutes);
    }
}

// --away stands before the --headless and --seed it depends on, so what an option needs can only
// be judged once the whole line is read.
TEST(CommandLine, TakesTheReportFileAndTheMinutesAway) {
    std::string error;
    const auto options = ParseCommandLine({"--away", "90.5", "--headless", "--report",
                                           "out/report.json", "--seed", "4", "--minutes", "1"},
                                          error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->reportFile, "out/report.json");
    EXPECT_DOUBLE_EQ(options->awayMinutes, 90.5);

    const auto plain = ParseCommandLine({"--headless"}, error);
    ASSERT_TRUE(plain.has_value()) << error;
    EXPECT_TRUE(plain->reportFile.empty());
    EXPECT_EQ(plain->awayMinutes, 0.0);

    // A week away is the longest.
    const auto week = ParseCommandLine({"--headless", "--seed", "1", "--away", "10080"}, error);
    ASSERT_TRUE(week.has_value()) << error;
    // 7 days x 24 hours x 60 minutes = 10080, so the limit itself is still accepted.
    EXPECT_EQ(week->awayMinutes, 10080.0);
}

// The option is a percentage but is stored as a share: 62.5 becomes 0.625. Left out, it is 1.0, so
// every request is filled.
TEST(CommandLine, TakesTheShareOfAdRequestsTheNetworksFill) {
    std::string error;
    const auto partial = ParseCommandLine({"--headless", "--ad-fill", "62.5"}, error);
    ASSERT_TRUE(partial.has_value()) << error;
    EXPECT_DOUBLE_EQ(partial->adFill, 0.625);
    const auto full = ParseCommandLine({"--headless"}, error);
    ASSERT_TRUE(full.has_value()) << error;
    EXPECT_EQ(full->adFill, 1.0);
}

}  // namespace
}  // namespace delve::app
