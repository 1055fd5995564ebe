#include "state/time/ServerTimeService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/io/MainThreadQueue.h"
#include "state/time/ConnectivityService.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/LoopbackServer.h"

namespace delve {
namespace {

using namespace std::chrono_literals;
using app::Application;
using app::InternetReachability;

constexpr std::int64_t kSecond = ServerTimeService::kTicksPerSecond;

// A time server on the loopback interface whose answers the test scripts: a body and status,
// and optionally a hold before answering (released early when the test ends).
class FakeTimeServer {
public:
    FakeTimeServer() {
        m_server.Server().Get("/time", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            ++m_arrived;
            const Answer answer = m_answers.empty() ? m_default : m_answers.front();
            if (!m_answers.empty()) m_answers.erase(m_answers.begin());
            if (answer.hold > 0ms)
                m_released.wait_for(lock, answer.hold, [this] { return m_stopping; });
            res.status = answer.status;
            res.set_content(answer.body, "text/plain");
        });
        m_server.Start();
    }
    ~FakeTimeServer() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_released.notify_all();
        m_server.Stop();
    }

    struct Answer {
        std::string body;
        int status = 200;
        std::chrono::milliseconds hold{0};
    };
    // The answer to every request without a queued one.
    void AnswerAlways(Answer answer) {
        std::lock_guard lock(m_mutex);
        m_default = std::move(answer);
    }
    void AnswerNext(Answer answer) {
        std::lock_guard lock(m_mutex);
        m_answers.push_back(std::move(answer));
    }
    [[nodiscard]] std::string BaseUrl() const { return m_server.BaseUrl(); }
    // Requests that reached the handler, answered or not.
    [[nodiscard]] int Arrived() {
        std::lock_guard lock(m_mutex);
        return m_arrived;
    }
    [[nodiscard]] std::vector<testing::LoopbackServer::Recorded> Requests() const {
        return m_server.Requests();
    }

private:
    testing::LoopbackServer m_server;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_stopping = false;
    Answer m_default{"0", 404, 0ms};
    std::vector<Answer> m_answers;
    int m_arrived = 0;
};

class ServerTimeServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetReachability(InternetReachability::ReachableViaLocalAreaNetwork);
        ServerTimeService::SetBaseUrl(server.BaseUrl());
        // Real time is the engine's: the retries of these tests are paced on stepped time.
        ServerTimeService::SetPacerClock([] { return EngineRealTime(); });
    }
    static std::chrono::steady_clock::time_point EngineRealTime() {
        return std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(engine::Clock::Current().RealtimeSeconds())));
    }
    void TearDown() override {
        for (auto& s : subscriptions) s.Dispose();
        ServerTimeService::ResetForTests();
        ConnectivityService::ResetForTests();
        SetReachability(InternetReachability::ReachableViaLocalAreaNetwork);
    }

    static void SetReachability(InternetReachability value) {
        Application::Instance().SetReachability(value);
    }
    static void StartServices() {
        ConnectivityService::StartUp();
        ServerTimeService::StartUp();
    }
    engine::ManualClock& Clock() { return *engine.headlessClock(); }
    static std::int64_t Device() { return engine::Clock::Current().UtcNowTicks(); }
    static constexpr std::int64_t ManualClockStart() {
        return engine::ManualClock::kDefaultStartTicks;
    }

    // Steps game time to `time` in frames of at most 1/8 s (exact in binary).
    void StepTo(double time) {
        while (engine.frameTime().time < time) {
            engine.Step(std::min(0.125, time - engine.frameTime().time));
        }
    }
    // Frames of no game time until `done` holds or the real-time limit passes.
    bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 3000ms) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            io::MainThreadQueue::Instance().WaitForWork(5ms);
            engine.Step(0.0);
        }
        return true;
    }
    bool WaitForRequests(std::size_t count) {
        return WaitUntil([&] { return server.Requests().size() >= count; });
    }
    // Waits until `count` requests have been answered and their completions handled.
    void SettleRequests(std::size_t count) {
        ASSERT_TRUE(WaitForRequests(count));
        // The completion follows the recorded request closely; give it its frames.
        WaitUntil([] { return false; }, 100ms);
    }
    void Resume() {
        Application::Instance().NotifyPause(true);
        Application::Instance().NotifyPause(false);
    }
    void RecordIsSynced() {
        subscriptions.push_back(ServerTimeService::IsSynced().Subscribe(
            [this](bool synced) { synced_.push_back(synced); }));
    }

    engine::Engine engine;
    FakeTimeServer server;
    std::vector<rx::Disposable> subscriptions;
    std::vector<bool> synced_;
};

TEST(ServerTimeServiceParse, ReadsOnlyASignedDecimalIntegerWithWhiteSpaceAround) {
    struct Case {
        const char* body;
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"638396640000000000", 638396640000000000},
        {" 638396640000000000\r\n", 638396640000000000},
        {"+42", 42},
        {"-42", -42},
        {"0", 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5", std::nullopt},
        {"1e5", std::nullopt},
        {"0x10", std::nullopt},
        {"+", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {"1,000", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServerTimeService::ParseAnswer(c.body), c.expected) << '"' << c.body << '"';
    }
}

TEST(ServerTimeServiceUrl, TheBaseUrlIsTheProductsUnlessOneIsSet) {
    testing::ScopedProduct product;
    ServerTimeService::ResetForTests();
    EXPECT_EQ(ServerTimeService::BaseUrl(), "https://time.test.invalid");
    ServerTimeService::SetBaseUrl("http://127.0.0.1:8080/");
    EXPECT_EQ(ServerTimeService::BaseUrl(), "http://127.0.0.1:8080");
    ServerTimeService::ResetForTests();
}

TEST_F(ServerTimeServiceTest, BeforeAnyAnswerNowIsTheDeviceClock) {
    StartServices();
    EXPECT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::NotSynced);
    EXPECT_EQ(ServerTimeService::ServerTimes().Value().localOffset, 0);
    EXPECT_EQ(ServerTimeService::NowTicks(), Device());
    Clock().Advance(12.5);
    EXPECT_EQ(ServerTimeService::NowTicks(), Device());
    EXPECT_EQ(ServerTimeService::UtcNow(), Device());
}

TEST_F(ServerTimeServiceTest, AsksNoEarlierThanTheFirstConnectivityValue) {
    server.AnswerAlways({std::to_string(ManualClockStart()), 200, 0ms});
    StartServices();
    StepTo(0.9);
    WaitUntil([] { return false; }, 100ms);
    EXPECT_TRUE(server.Requests().empty());
    StepTo(1.0);
    ASSERT_TRUE(WaitForRequests(1));
    const auto request = server.Requests().front();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/time");
    ASSERT_TRUE(request.query.starts_with("t="));
    const std::int64_t sentTicks = std::stoll(request.query.substr(2));
    EXPECT_EQ(sentTicks, Device());
}

TEST_F(ServerTimeServiceTest, AnAnswerAheadOfTheDeviceMovesNowAheadAlsoAfterAResume) {
    // Asked at 1 s of play; no game time passes while the answer is awaited.
    server.AnswerNext({std::to_string(ManualClockStart() + 61 * kSecond), 200, 0ms});
    server.AnswerNext({std::to_string(ManualClockStart() + 121 * kSecond), 200, 0ms});
    RecordIsSynced();
    StartServices();
    StepTo(1.0);
    ASSERT_TRUE(
        WaitUntil([] { return ServerTimeService::Status().Value() == TimeSyncStatus::Synced; }));
    EXPECT_EQ(Device(), ManualClockStart() + kSecond);
    EXPECT_EQ(ServerTimeService::ServerTimes().Value().localOffset, 60 * kSecond);
    EXPECT_EQ(ServerTimeService::ServerTimes().Value().utcTime, ManualClockStart() + 61 * kSecond);
    EXPECT_EQ(ServerTimeService::NowTicks(), Device() + 60 * kSecond);
    Clock().Advance(3.0);
    EXPECT_EQ(ServerTimeService::NowTicks(), Device() + 60 * kSecond);

    Clock().SetUtcNowTicks(ManualClockStart() + kSecond);
    Resume();
    EXPECT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::NotSynced);
    EXPECT_EQ(ServerTimeService::NowTicks(), Device() + 60 * kSecond);  // the offset stays
    ASSERT_TRUE(
        WaitUntil([] { return ServerTimeService::Status().Value() == TimeSyncStatus::Synced; }));
    EXPECT_EQ(ServerTimeService::ServerTimes().Value().localOffset, 120 * kSecond);
    EXPECT_EQ(synced_, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(server.Requests().size(), 2u);  // one after the start, one at once after the resume
}

TEST_F(ServerTimeServiceTest, NoRequestsWhileSynchronised) {
    server.AnswerAlways({std::to_string(ManualClockStart()), 200, 0ms});
    StartServices();
    StepTo(1.0);
    ASSERT_TRUE(
        WaitUntil([] { return ServerTimeService::Status().Value() == TimeSyncStatus::Synced; }));
    StepTo(95.0);
    WaitUntil([] { return false; }, 100ms);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ServerTimeServiceTest, SyncsGivesNowAtEachSynchronisation) {
    std::vector<std::int64_t> syncs;
    StartServices();
    subscriptions.push_back(
        ServerTimeService::Syncs().Subscribe([&](std::int64_t t) { syncs.push_back(t); }));
    StepTo(1.0);
    server.AnswerAlways({std::to_string(Device() + 5 * kSecond), 200, 0ms});
    ASSERT_TRUE(WaitUntil([&] { return !syncs.empty(); }));
    EXPECT_EQ(syncs.front(), ServerTimeService::NowTicks());
}

TEST_F(ServerTimeServiceTest, GarbageAnswersLeaveTheClockUnsynchronisedUntilTheNextCycle) {
    server.AnswerNext({"abc", 200, 0ms});
    server.AnswerNext({"", 200, 0ms});
    server.AnswerAlways({std::to_string(ManualClockStart() + 7 * kSecond), 200, 0ms});
    StartServices();
    StepTo(1.0);
    SettleRequests(1);
    EXPECT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::NotSynced);
    EXPECT_EQ(ServerTimeService::ServerTimes().Value().localOffset, 0);
    StepTo(30.9);
    WaitUntil([] { return false; }, 100ms);
    EXPECT_EQ(server.Requests().size(), 1u);  // no retry before the cycle
    StepTo(31.0);
    SettleRequests(2);
    EXPECT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::NotSynced);
    StepTo(61.0);
    ASSERT_TRUE(
        WaitUntil([] { return ServerTimeService::Status().Value() == TimeSyncStatus::Synced; }));
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(ServerTimeServiceTest, AnswersThatAreNoValidTimeAreRefused) {
    const std::string refused[] = {
        "-1",
        std::to_string(ServerTimeService::kMaxValidTicks + 1),
        "9223372036854775807",
        "99999999999999999999",
        "1.5E+17",
    };
    for (const std::string& body : refused) server.AnswerNext({body, 200, 0ms});
    server.AnswerNext({"638396640000000000", 500, 0ms});  // a good body with an error status
    StartServices();
    StepTo(1.0);
    for (std::size_t i = 1; i <= std::size(refused) + 1; ++i) {
        if (i > 1) StepTo(1.0 + 30.0 * static_cast<double>(i - 1));
        SettleRequests(i);
        EXPECT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::NotSynced) << "answer " << i;
        EXPECT_EQ(ServerTimeService::ServerTimes().Value().localOffset, 0) << "answer " << i;
    }
}

TEST_F(ServerTimeServiceTest, AnAnswerWhoseOffsetWouldOverflowIsRefused) {
    server.AnswerAlways({std::to_string(ServerTimeService::kMaxValidTicks), 200, 0ms});
    // A device clock far before year 1: the last valid date minus it does not fit in 64 bits.
    Clock().SetUtcNowTicks(std::numeric_limits<std::int64_t>::min() + 10);
    StartServices();
    StepTo(1.0);
    SettleRequests(1);
    EXPECT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::NotSynced);
    EXPECT_EQ(ServerTimeService::ServerTimes().Value().localOffset, 0);

    // The largest offset that does fit is taken, and NowTicks saturates instead of wrapping.
    Clock().SetUtcNowTicks(-ServerTimeService::kMaxValidTicks);
    StepTo(31.0);
    ASSERT_TRUE(
        WaitUntil([] { return ServerTimeService::Status().Value() == TimeSyncStatus::Synced; }));
    Clock().SetUtcNowTicks(std::numeric_limits<std::int64_t>::max() - 10);
    EXPECT_EQ(ServerTimeService::NowTicks(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(ServerTimeServiceTest, AServerSlowerThanTheTimeOutCountsAsAFailure) {
    // A good time, but only after six seconds; the client gives up after five.
    server.AnswerAlways({std::to_string(ManualClockStart()), 200, 6000ms});
    StartServices();
    StepTo(1.0);
    // The server records a request once it has answered it.
    ASSERT_TRUE(WaitUntil([&] { return !server.Requests().empty(); }, 8000ms));
    WaitUntil([] { return false; }, 300ms);
    EXPECT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::NotSynced);
    EXPECT_EQ(ServerTimeService::ServerTimes().Value().localOffset, 0);
}

TEST_F(ServerTimeServiceTest, ReconnectingAsksAtOnceAndRestartsTheCycle) {
    StartServices();  // every answer is an error until the test says otherwise
    StepTo(1.0);
    SettleRequests(1);
    StepTo(10.0);
    SetReachability(InternetReachability::NotReachable);
    StepTo(11.0);
    SetReachability(InternetReachability::ReachableViaLocalAreaNetwork);
    StepTo(20.0);  // a request at once on reconnecting (at 12 s)
    SettleRequests(2);
    StepTo(41.9);  // the old cycle would have asked at 31 s
    WaitUntil([] { return false; }, 100ms);
    EXPECT_EQ(server.Requests().size(), 2u);
    StepTo(42.0);
    SettleRequests(3);
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(ServerTimeServiceTest, OfflineSendsNothing) {
    SetReachability(InternetReachability::NotReachable);
    StartServices();
    StepTo(65.0);
    WaitUntil([] { return false; }, 100ms);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::NotSynced);
}

TEST_F(ServerTimeServiceTest, ANewRequestDropsTheOneStillOnItsWay) {
    // The first request is answered late with a good time; the second, asked on reconnecting
    // while the first is still on its way, gets garbage. The late answer must not be taken.
    server.AnswerNext({std::to_string(ManualClockStart() + 100 * kSecond), 200, 1500ms});
    server.AnswerNext({"abc", 200, 0ms});
    StartServices();
    StepTo(1.0);
    ASSERT_TRUE(WaitUntil([&] { return server.Arrived() == 1; }));
    SetReachability(InternetReachability::NotReachable);
    StepTo(2.0);
    SetReachability(InternetReachability::ReachableViaLocalAreaNetwork);
    StepTo(3.0);
    ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() >= 2; }, 5000ms));
    WaitUntil([] { return false; }, 300ms);
    EXPECT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::NotSynced);
    EXPECT_EQ(ServerTimeService::ServerTimes().Value().localOffset, 0);
}

TEST_F(ServerTimeServiceTest, RetriesWaitInRealTimeAsWellAsInGameTime) {
    ServerTimeService::SetPacerClock({});  // the machine's own clock
    StartServices();                       // every answer is an error
    StepTo(1.0);
    SettleRequests(1);
    // Five cycles of game time in a fraction of a real second: no retry yet.
    StepTo(151.0);
    WaitUntil([] { return false; }, 200ms);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ServerTimeServiceTest, ASimulatedTimeServerAnswersWithTheDeviceClockAndSendsNothing) {
    ServerTimeService::SimulateTimeServer(true);
    RecordIsSynced();
    StartServices();
    Clock().SetUtcNowTicks(ManualClockStart() + 5 * kSecond);
    StepTo(1.0);
    // Asked at the first connectivity value, answered on the next frame, like a fast server.
    EXPECT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::NotSynced);
    engine.Step(0.0);
    EXPECT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::Synced);
    EXPECT_EQ(ServerTimeService::ServerTimes().Value().utcTime, Device());
    EXPECT_EQ(ServerTimeService::ServerTimes().Value().localOffset, 0);

    Resume();
    engine.Step(0.0);
    EXPECT_EQ(synced_, (std::vector<bool>{false, true, false, true}));
    // Offline, nothing is asked, simulated or not.
    SetReachability(InternetReachability::NotReachable);
    StepTo(3.0);  // the poll has seen it
    Resume();
    StepTo(100.0);
    EXPECT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::NotSynced);
    WaitUntil([] { return false; }, 100ms);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ServerTimeServiceTest, ShutDownDropsTheRequestOnItsWayAndAsksNoMore) {
    // A good answer, but only after a second: it comes after the shut-down and is not taken.
    server.AnswerAlways({std::to_string(ManualClockStart() + 100 * kSecond), 200, 1000ms});
    StartServices();
    StepTo(1.0);
    ASSERT_TRUE(WaitUntil([&] { return server.Arrived() == 1; }));
    const auto before = std::chrono::steady_clock::now();
    ServerTimeService::ShutDown();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 900ms) << "waited for the answer";
    StepTo(95.0);
    WaitUntil([] { return false; }, 1300ms);
    EXPECT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::NotSynced);
    EXPECT_EQ(ServerTimeService::ServerTimes().Value().localOffset, 0);
    EXPECT_EQ(server.Arrived(), 1);
}

}  // namespace
}  // namespace delve
