#include "platform/io/HttpPacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace delve::io {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;

TEST(HttpPacerTests, TheRealTimeGapIsTheIntervalCappedAtAFewSeconds) {
    struct Case {
        std::chrono::milliseconds interval;
        std::chrono::milliseconds gap;
    };
    for (const Case& c : {Case{0ms, 0ms}, Case{-5ms, 0ms}, Case{1200ms, 1200ms},
                          Case{HttpPacer::kRealTimeCap, HttpPacer::kRealTimeCap},
                          Case{30000ms, HttpPacer::kRealTimeCap}}) {
        EXPECT_EQ(HttpPacer(c.interval).Gap(), c.gap) << c.interval.count();
    }
}

// Requests asked for at given real times: each delay is what a retry of a 30 s series waits.
TEST(HttpPacerTests, EachRequestStartsAtLeastTheGapAfterThePreviousStart) {
    struct Ask {
        std::chrono::milliseconds at;     // when the request is asked for
        std::chrono::milliseconds delay;  // how long it waits
    };
    const std::vector<Ask> asks = {
        {0ms, 0ms},        // the first goes at once
        {10ms, 4990ms},    // a fast retry waits for the gap after the first start
        {20ms, 4980ms},    // replacing the waiting one keeps its start
        {5000ms, 0ms},     // the start has come: no wait
        {6000ms, 4000ms},  // the next waits for the gap after that start
        {20000ms, 0ms},    // after a long pause, at once again
    };
    Time now{};
    HttpPacer pacer(30s, [&] { return now; });
    for (const Ask& ask : asks) {
        now = Time{} + ask.at;
        EXPECT_EQ(pacer.NextDelay(), ask.delay) << "asked at " << ask.at.count() << " ms";
    }
}

TEST(HttpPacerTests, ResetLetsTheNextRequestGoAtOnce) {
    Time now{};
    HttpPacer pacer(30s, [&] { return now; });
    EXPECT_EQ(pacer.NextDelay(), 0ms);
    now += 1ms;
    EXPECT_EQ(pacer.NextDelay(), 4999ms);
    pacer.Reset();
    EXPECT_EQ(pacer.NextDelay(), 0ms);
    now += 1ms;
    EXPECT_EQ(pacer.NextDelay(), 4999ms) << "the series goes on from the new start";
}

}  // namespace
}  // namespace delve::io
