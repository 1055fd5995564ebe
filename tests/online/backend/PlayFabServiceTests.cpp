// The backend client against the loopback backend and the real HTTP client: the command queue's
// rules (one request at a time, the 5 s pause, three sends, the two endpoints never sent twice,
// clearing, quitting), what it sends (headers, bodies as the bytes the server received), how it
// reads answers and failures, the logins with their triggers and post-login steps, the custom
// info file, and the display-name sync.
#include "online/backend/PlayFabService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/files/Encryptor.h"
#include "platform/app/Files.h"
#include "platform/io/Json.h"
#include "platform/sdk/system/NativeDialogs.h"
#include "platform/sdk/system/NativeDialogsLocal.h"
#include "tests/online/backend/BackendHarness.h"

namespace delve {
namespace {

using namespace std::chrono_literals;
using testing::BackendServer;
using Fault = BackendServer::Fault;
using FaultKind = BackendServer::FaultKind;

// Drives the client's command queue frame by frame while real HTTP requests go to a server in the
// same process. Tests queue a Probe or call a service method, step the engine until a condition
// holds, and then check the callbacks' records against the calls the server saw. Pauses are
// measured in game time, while requests and their timeouts take real time.
class PlayFabServiceTest : public testing::BackendHarness {
protected:
    // A command to an endpoint of the loopback backend that records its outcome.
    struct Outcome {
        int successes = 0;
        int failures = 0;
        // Optional, so that an answer with an empty object can be told from no answer at all.
        std::optional<io::Json> data;
        std::string failure;
        // The frame in which the callback ran; comparing two of them shows which command was
        // answered first.
        std::uint64_t frame = 0;
    };
    // The callbacks refer to the outcome and to the fixture's engine, so the outcome must live
    // until the command has reported or been dropped. Tests that end with a request still out
    // clear the queue for that reason.
    PlayFabCommand Probe(const std::string& endpoint, Outcome& outcome,
                         io::Json body = io::Json::Object()) {
        return PlayFabCommand(
            server.BaseUrl() + endpoint, std::move(body),
            [this, &outcome](const io::Json& data) {
                ++outcome.successes;
                outcome.data = data;
                outcome.frame = engine.frameTime().frameCount;
            },
            [this, &outcome](const std::string& failure) {
                ++outcome.failures;
                outcome.failure = failure;
                outcome.frame = engine.frameTime().frameCount;
            });
    }
    // Logs in by device id and waits until the queue is idle again.
    void LogIn() {
        // Without a prestige the main scene's start would not log in, and the wait below would run
        // out.
        Record().LifetimePrestiges.Value(1);
        StartMain();
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // without a session and further failures may follow from this one.
        ASSERT_TRUE(StepUntil([] { return Service().LoggedOnPlayerId.Value().has_value(); }));
        ASSERT_TRUE(Settle());
    }
    void WriteCustomInfoText(const std::string& text) {
        // The text is written as given, without enciphering, so that a test can also store a file
        // that cannot be deciphered.
        app::Files::WriteAtomic(m_data / "quillmerecustominfo.txt", text);
    }
    // Game time in seconds, the clock the queue's 5 s pause is checked against.
    double Now() const { return engine.frameTime().time; }
};

TEST_F(PlayFabServiceTest, AnEmptyQueueSendsNothingAndIsNotInFlight) {
    StartMain();
    Advance(2.0);
    EXPECT_TRUE(server.Calls().empty());
    EXPECT_FALSE(Service().HasCommandsInFlight().Value());
}

// Queueing is allowed before the main scene starts; the command waits and is not lost. The 3 s
// passed beforehand show that time alone does not release it.
TEST_F(PlayFabServiceTest, ACommandQueuedBeforeTheMainSceneStartedLeavesOnlyOnceItHas) {
    Outcome outcome;
    Service().QueueCommand(Probe("GetAccountInfo", outcome));
    Advance(3.0);
    EXPECT_TRUE(server.Calls().empty());
    StartMain();
    ASSERT_TRUE(StepUntil([&] { return !server.Calls().empty(); }));
    EXPECT_EQ(server.Endpoints(), std::vector<std::string>{"GetAccountInfo"});
    // The wait ended when the request arrived, perhaps before its answer did. Clearing drops the
    // command, whose callbacks refer to the local outcome.
    Service().ClearCmdQueue();
}

// Being in the same frame does not let commands overlap. The first callback notes how many calls
// the server has seen by then, which must be one more than before.
TEST_F(PlayFabServiceTest, TwoCommandsOfOneFrameGoOutOneAfterTheOthersAnswer) {
    LogIn();
    const std::size_t before = server.Calls().size();
    Outcome first;
    Outcome second;
    std::size_t seenByFirst = 0;
    PlayFabCommand a = Probe("GetAccountInfo", first, io::Json::Null());
    // The capture copies the original callback before the assignment replaces it, so the wrapper
    // can take its count and then still record the success.
    a.Callback = [&, inner = a.Callback](const io::Json& data) {
        seenByFirst = server.Calls().size();
        inner(data);
    };
    Service().QueueCommand(std::move(a));
    Service().QueueCommand(Probe("GetUserData", second));
    ASSERT_TRUE(StepUntil([&] { return second.successes == 1; }));
    EXPECT_EQ(seenByFirst, before + 1) << "the second left before the first was answered";
    EXPECT_LT(first.frame, second.frame);
    EXPECT_EQ(server.Endpoints().back(), "GetUserData");
}

// Clearing has to handle two kinds of command: the one already at the server, whose answer must be
// ignored when it comes, and the one still waiting, which must not be sent.
TEST_F(PlayFabServiceTest, ClearingWhileARequestIsOutDropsItsAnswerAndEveryQueuedCommand) {
    LogIn();
    server.Script("GetUserData", Fault{FaultKind::Hold});
    Outcome held;
    Outcome queued;
    Outcome later;
    Service().QueueCommand(Probe("GetUserData", held));
    Service().QueueCommand(Probe("GetAccountInfo", queued));
    // Both counts are taken before the engine steps again, so the held request is the single call
    // that raises the total.
    const std::size_t before = server.Calls().size();
    const std::size_t accountInfos = server.CallsTo("GetAccountInfo").size();
    ASSERT_TRUE(StepUntil([&] { return server.Calls().size() == before + 1; }));
    // Measured on the machine's clock, because waiting for the held request would block the thread
    // without game time passing.
    const auto start = std::chrono::steady_clock::now();
    Service().ClearCmdQueue();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms) << "clearing waited";
    // Queued while the old request is still unanswered. The late answer must be neither handed to
    // this command nor counted as its failure.
    Service().QueueCommand(Probe("ExecuteCloudScript", later));
    server.ReleaseHeld();
    ASSERT_TRUE(StepUntil([&] { return later.successes + later.failures > 0; }));
    // One more second gives a wrongly kept answer or command the chance to show up before the
    // counters are checked.
    Advance(1.0);
    EXPECT_EQ(held.successes + held.failures, 0);
    EXPECT_EQ(queued.successes + queued.failures, 0);
    EXPECT_EQ(server.CallsTo("GetAccountInfo").size(), accountInfos);
    EXPECT_EQ(later.successes, 1);
    EXPECT_EQ(server.Endpoints().back(), "ExecuteCloudScript");
}

// The order matters: one request without a session, then the login, then requests with its ticket.
// Call 0 is the probe and call 1 the login, so tickets are expected from call 2 on.
TEST_F(PlayFabServiceTest, HeadersCarryTheTicketOnlyOnceALoginGaveOneAndOnlyToTheBackend) {
    StartMain();
    Outcome before;
    Service().QueueCommand(Probe("GetAccountInfo", before, io::Json::Null()));
    ASSERT_TRUE(StepUntil([&] { return !server.Calls().empty(); }));
    EXPECT_FALSE(server.Calls()[0].HasHeader("X-Authentication"));
    EXPECT_EQ(server.Calls()[0].Header("Content-Type"), "application/json");
    Service().ClearCmdQueue();

    LogIn();
    const std::vector<std::string> tickets = server.IssuedTickets();
    ASSERT_EQ(tickets.size(), 1u);
    const auto calls = server.Calls();
    // Four calls guarantee that at least two requests with a ticket follow the login; with fewer,
    // the loop below could pass without checking anything.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[1].endpoint, "LoginWithAndroidDeviceID");
    EXPECT_FALSE(calls[1].HasHeader("X-Authentication"));
    for (std::size_t i = 2; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].Header("X-Authentication"), tickets[0]) << calls[i].endpoint;
        EXPECT_EQ(calls[i].Header("Content-Type"), "application/json");
    }

    // An address outside the base address gets no ticket.
    BackendServer other;
    // A second server has a different base address, while the client's base address and its ticket
    // stay as they are. The ticket is a credential, so the address decides whether it goes along.
    other.Start();
    Outcome elsewhere;
    Service().QueueCommand(PlayFabCommand(
        other.BaseUrl() + "GetAccountInfo", io::Json::Null(),
        [&](const io::Json&) { ++elsewhere.successes; },
        [&](const std::string&) { ++elsewhere.failures; }));
    ASSERT_TRUE(StepUntil([&] { return !other.Calls().empty(); }));
    EXPECT_FALSE(other.Calls()[0].HasHeader("X-Authentication"));
    // The callbacks refer to locals of this test, so the command must not outlive it.
    Service().ClearCmdQueue();
}

TEST_F(PlayFabServiceTest,
       AFailedDisplayNameOrFriendBoardIsReportedAtOnceAndTheQueueWaitsFiveSeconds) {
    LogIn();
    for (const char* name : {"UpdateUserTitleDisplayName", "GetFriendLeaderboard"}) {
        const std::string endpoint = name;
        // One failure is scripted, so a second send would succeed; it would be visible in the
        // number of calls and not in the number of failures.
        server.FailNext(endpoint, 1, 400, "NameNotAvailable");
        Outcome failing;
        Outcome next;
        Service().QueueCommand(Probe(endpoint, failing));
        Service().QueueCommand(Probe("GetAccountInfo", next, io::Json::Null()));
        ASSERT_TRUE(StepUntil([&] { return failing.failures == 1; })) << endpoint;
        const double failedAt = Now();
        EXPECT_EQ(failing.failure, "400 Bad Request");
        ASSERT_TRUE(StepUntil([&] { return next.successes == 1; })) << endpoint;
        // The small tolerance absorbs rounding in the summed frame times. The upper bound of 5.5 s
        // shows that one pause passes before the next command, not two.
        EXPECT_GE(Now() - failedAt, 5.0 - 1e-6) << endpoint;
        EXPECT_LT(Now() - failedAt, 5.5) << endpoint;
        // Longer than three pauses of 5 s, so a repeat scheduled for later would have been sent by
        // now.
        Advance(16.0);
        EXPECT_EQ(failing.failures, 1) << endpoint;
        EXPECT_EQ(server.CallsTo(endpoint).size(), 1u) << "sent twice: " << endpoint;
    }
}

TEST_F(PlayFabServiceTest,
       ACommandFailingThreeTimesAnyWayReportsOnceThenTheQueueIsClearedAndALoginQueued) {
    // The cases share one session and one server, so each takes its counts first and compares
    // differences.
    LogIn();
    struct Case {
        Fault fault;
        std::string text;  // the failure text, or its start
        bool timed;        // the failure comes at once, so the pauses alone set the time
    };
    const std::vector<Case> cases = {
        {{FaultKind::Status, 500}, "500 Internal Server Error", true},
        {{FaultKind::Status, 429, "APIClientRequestRateLimitExceeded"},
         "429 Too Many Requests",
         true},
        {{FaultKind::Close}, "HTTP: ", false},
        {{FaultKind::Hold}, "HTTP: timed out after 1500 ms", false},
    };
    for (const Case& c : cases) {
        const int kind = static_cast<int>(c.fault.kind);
        const std::size_t logins = server.CallsTo("LoginWithAndroidDeviceID").size();
        const std::size_t sends = server.CallsTo("GetUserData").size();
        const std::size_t accountInfos = server.CallsTo("GetAccountInfo").size();
        // Three faults cover the three sends allowed; a fourth send would meet a working endpoint
        // and turn the outcome into a success.
        server.Script("GetUserData", c.fault, 3);
        Outcome failing;
        Outcome dropped;
        Service().QueueCommand(Probe("GetUserData", failing));
        Service().QueueCommand(Probe("GetAccountInfo", dropped, io::Json::Null()));
        ASSERT_TRUE(StepUntil([&] { return server.CallsTo("GetUserData").size() == sends + 1; }))
            << kind;
        // Timing starts when the first request reaches the server, so the wait before that first
        // send is not part of the 15 s.
        const double firstAt = Now();
        ASSERT_TRUE(StepUntil([&] { return failing.failures == 1; }, 15000ms)) << kind;
        EXPECT_TRUE(failing.failure.starts_with(c.text)) << kind << ": " << failing.failure;
        // A closed connection or a timeout takes real time while game time runs on, so those cases
        // have no fixed upper bound. The two status cases must report between 15 and 16 s after
        // the first send.
        if (c.timed) {
            // Three sends, each failure followed by 5 s, the report 5 s after the third.
            EXPECT_GE(Now() - firstAt, 15.0 - 1e-6) << kind;
            EXPECT_LT(Now() - firstAt, 16.0) << kind;
        }
        EXPECT_EQ(server.CallsTo("GetUserData").size(), sends + 3) << kind;
        // The queue was cleared, and a fresh login follows.
        ASSERT_TRUE(Settle()) << kind;
        // A command dropped by the clearing gets neither callback; its caller is not told that it
        // was given up.
        EXPECT_EQ(dropped.successes + dropped.failures, 0) << kind;
        EXPECT_EQ(server.CallsTo("GetAccountInfo").size(), accountInfos) << kind;
        EXPECT_EQ(server.CallsTo("LoginWithAndroidDeviceID").size(), logins + 1) << kind;
        EXPECT_EQ(server.Endpoints().back(), "UpdateUserData") << "the login's session claim";
        EXPECT_EQ(failing.failures, 1) << kind;
        // The Hold case leaves its timed-out requests waiting at the server. They are let go here
        // so that they do not stay open into later work.
        server.ReleaseHeld();
    }
}

// The line between failure and success is the exchange, not the content. An error status, a broken
// connection, a timeout or an oversized answer reaches the failure callback; an answer that
// arrives whole but cannot be used reaches the success callback with an empty object, so callers
// must expect missing members there.
TEST_F(PlayFabServiceTest, EveryKindOfFailureIsATextForTheCallerAndAnUnusableAnswerIsNoData) {
    LogIn();
    struct Case {
        Fault fault;
        bool fails;
        std::string text;  // the failure text, or its start for transport failures
    };
    const std::vector<Case> cases = {
        {{FaultKind::Status, 400, "InvalidParams"}, true, "400 Bad Request"},
        {{FaultKind::Status, 401, "NotAuthenticated"}, true, "401 Unauthorized"},
        {{FaultKind::Status, 429, "APIClientRequestRateLimitExceeded"},
         true,
         "429 Too Many Requests"},
        {{FaultKind::Status, 500}, true, "500 Internal Server Error"},
        {{FaultKind::Status, 503}, true, "503 Service Unavailable"},
        {{FaultKind::Close}, true, "HTTP: "},
        {{FaultKind::Hold}, true, "HTTP: timed out after 1500 ms"},
        {{FaultKind::Huge}, true, "HTTP: the answer is longer than 4194304 bytes"},
        {{FaultKind::Malformed}, false, ""},
        {{FaultKind::NoData}, false, ""},
        {{FaultKind::DataNotObject}, false, ""},
        {{FaultKind::Deep}, false, ""},
    };
    for (const Case& c : cases) {
        // The display-name endpoint reports at once, so every case costs one request.
        server.Script("UpdateUserTitleDisplayName", c.fault);
        Outcome outcome;
        Service().QueueCommand(Probe("UpdateUserTitleDisplayName", outcome));
        const int kind = static_cast<int>(c.fault.kind);
        ASSERT_TRUE(StepUntil([&] { return outcome.failures + outcome.successes > 0; }, 6000ms))
            << kind;
        if (c.fails) {
            EXPECT_EQ(outcome.failures, 1) << kind;
            EXPECT_TRUE(outcome.failure.starts_with(c.text)) << kind << ": " << outcome.failure;
        } else {
            ASSERT_EQ(outcome.successes, 1) << kind;
            EXPECT_TRUE(outcome.data->IsObject()) << kind;
            EXPECT_EQ(outcome.data->Size(), 0u) << kind;
        }
        server.ReleaseHeld();
        // Waits out the pause after a failure, so the next case starts with an idle queue.
        ASSERT_TRUE(Settle()) << kind;
    }
}

// The exception comes out of a success callback that runs inside the queue's own step. It must not
// escape into the engine or leave the command marked as in flight, or the second command would not
// be sent.
TEST_F(PlayFabServiceTest, ACallbackThatThrowsIsLoggedAndTheQueueGoesOn) {
    LogIn();
    Outcome after;
    Service().QueueCommand(
        PlayFabCommand(server.BaseUrl() + "GetAccountInfo", io::Json::Null(),
                       [](const io::Json&) { throw std::runtime_error("a broken caller"); }, {}));
    Service().QueueCommand(Probe("GetUserData", after));
    ASSERT_TRUE(StepUntil([&] { return after.successes == 1; }));
    EXPECT_TRUE(log.Contains("a broken caller"));
}

// The popup depends on two things, the chunk being 0 and a command being in flight. The loop holds
// a request open and checks both chunks, so chunk 4 shows that the same request leaves the popup
// hidden once the player is past the start.
TEST_F(PlayFabServiceTest, WhileTheFirstChunkIsAheadTheSystemPopupShowsExactlyWhileACommandIsOut) {
    LogIn();
    engine::GameObject& popup = *BindingManager::Instance()->SystemPopup;
    for (const std::int32_t chunk : {0, 4}) {
        Record().LifetimeChunk.Value(chunk);
        // Each pass starts from a hidden popup, so a state left by the previous chunk cannot
        // satisfy the check.
        popup.SetActive(false);
        // Holding the answer keeps the command out for the half second below; a quick answer could
        // hide the popup again before it is looked at.
        server.Script("GetUserData", Fault{FaultKind::Hold});
        Outcome outcome;
        Service().QueueCommand(Probe("GetUserData", outcome));
        ASSERT_TRUE(StepUntil([&] { return Service().HasCommandsInFlight().Value(); }));
        Advance(0.5);
        EXPECT_EQ(popup.activeSelf(), chunk == 0) << chunk;
        server.ReleaseHeld();
        ASSERT_TRUE(StepUntil([&] { return outcome.successes == 1; }, 8000ms)) << chunk;
        ASSERT_TRUE(Settle()) << chunk;
        EXPECT_FALSE(popup.activeSelf()) << chunk;
    }
    // Back at chunk 0, the state of the moment is applied at once.
    Record().LifetimeChunk.Value(0);
    EXPECT_FALSE(popup.activeSelf());
}

// Shutting down must return although the server has not answered, or the player would wait at exit
// for up to the request's timeout.
TEST_F(PlayFabServiceTest, QuittingDropsTheRequestOnItsWayWithoutWaiting) {
    StartMain();
    server.Script("GetUserData", Fault{FaultKind::Hold});
    Outcome outcome;
    Service().QueueCommand(Probe("GetUserData", outcome));
    ASSERT_TRUE(StepUntil([&] { return !server.Calls().empty(); }));
    const auto start = std::chrono::steady_clock::now();
    Service().ShutDown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms);
    Outcome after;
    // A command queued after the shutdown is not sent. The 8 s below exceed the 5 s pause, so a
    // delay alone cannot explain the missing call.
    Service().QueueCommand(Probe("GetAccountInfo", after, io::Json::Null()));
    server.ReleaseHeld();
    Advance(8.0);
    EXPECT_EQ(outcome.successes + outcome.failures, 0);
    EXPECT_EQ(server.CallsTo("GetAccountInfo").size(), 0u);
}

TEST_F(PlayFabServiceTest, SendsAfterAFailureArePacedInRealTimeAndASuccessEndsThePace) {
    // On the machine's clock, a second send of a failing command waits for 5 real seconds even
    // when game time races ahead; stepped time here is far faster than real time.
    Service().SetPacerClock({});
    StartMain();
    server.FailNext("GetUserData", 3, 503);
    Outcome outcome;
    Service().QueueCommand(Probe("GetUserData", outcome));
    ASSERT_TRUE(StepUntil([&] { return server.CallsTo("GetUserData").size() == 1; }));
    const auto first = std::chrono::steady_clock::now();
    // The 10 s of game time would cover the 5 s pause twice, so what holds the second send back
    // here is the real time that has not passed.
    for (int i = 0; i < 60 * 10; ++i) engine.Step(kFrame);  // 10 s of game time at once
    EXPECT_EQ(server.CallsTo("GetUserData").size(), 1u);
    // If the loop itself took close to 5 real seconds, a second send could be due and the check
    // above would say nothing; 4 s leaves a margin.
    EXPECT_LT(std::chrono::steady_clock::now() - first, 4s) << "the machine is too slow to tell";
    Service().ClearCmdQueue();
}

// --- login --------------------------------------------------------------------------------------

TEST_F(PlayFabServiceTest, TheLoginIsByCustomIdWhenTheCustomInfoFileNamesOneElseByDevice) {
    Secret("custom-guid-1", true);
    struct Case {
        std::string name;
        std::optional<std::string> file;  // the file's text; none: no file
        std::string endpoint;
        std::string body;
    };
    const std::string info =
        R"("InfoRequestParameters":{"GetTitleData":true,"GetUserAccountInfo":true,"GetUserData":true})";
    // Both values come from the running application, so the expected bodies match whatever machine
    // runs the test.
    const std::string os = app::Application::Instance().OperatingSystem();
    const std::string model = app::Application::Instance().DeviceModel();
    const std::string device = R"({"OS":")" + os +
                               R"(","AndroidDeviceId":"QM_device-0042","AndroidDevice":")" + model +
                               R"(","TitleId":"T3S","CreateAccount":true,)" + info + "}";
    // What decides is whether the deciphered object has the member "CustomId", not whether its
    // value is usable: the number 12 still leads to the custom login, with an empty id. A file
    // that cannot be deciphered, holds no object or lacks the member leads to the device login.
    const std::vector<Case> cases = {
        {"no file", std::nullopt, "LoginWithAndroidDeviceID", device},
        {"a custom id", Encryptor::Encrypt(R"({"CustomId":"custom-guid-1"})"), "LoginWithCustomID",
         R"({"OS":")" + os +
             R"(","CustomId":"custom-guid-1","TitleId":"T3S","CreateAccount":true,)" + info + "}"},
        {"a custom id that is no text", Encryptor::Encrypt(R"({"CustomId":12})"),
         "LoginWithCustomID",
         R"({"OS":")" + os + R"(","CustomId":"","TitleId":"T3S","CreateAccount":true,)" + info +
             "}"},
        {"undecipherable", "not a cipher text", "LoginWithAndroidDeviceID", device},
        {"not an object", Encryptor::Encrypt("[1,2]"), "LoginWithAndroidDeviceID", device},
        {"no custom id", Encryptor::Encrypt(R"({"Other":1})"), "LoginWithAndroidDeviceID", device},
    };
    for (const Case& c : cases) {
        // Removing the file first keeps the one of the previous case from being read where this
        // case has none.
        std::filesystem::remove(m_data / "quillmerecustominfo.txt");
        if (c.file) WriteCustomInfoText(*c.file);
        const std::size_t before = server.Calls().size();
        Service().Login();
        // The first pass logs in before the main scene has started and so also covers a login that
        // waits in the queue; later passes find the service started.
        if (!Service().Inited()) StartMain();
        ASSERT_TRUE(StepUntil([&] { return server.Calls().size() > before; })) << c.name;
        const BackendServer::Call call = server.Calls()[before];
        EXPECT_EQ(call.endpoint, c.endpoint) << c.name;
        EXPECT_EQ(call.body, c.body) << c.name;
        // The login is cut off once its request has been seen, so its follow-up requests do not
        // become the first call of the next case.
        Service().ClearCmdQueue();
        ASSERT_TRUE(Settle()) << c.name;
    }
}

// Both conditions must hold, in whichever order they come true. Here the prestige comes first and
// the connection second, and the return of the connection has to start the login without another
// prestige.
TEST_F(PlayFabServiceTest, AProgressLoginWaitsForTheFirstPrestigeAndTheInternet) {
    app::Application::Instance().SetReachability(app::InternetReachability::NotReachable);
    Advance(1.1);
    StartMain();
    Record().LifetimePrestiges.Value(1);
    Advance(2.0);
    EXPECT_TRUE(server.Calls().empty()) << "offline";
    // A mobile connection counts as internet just as well as a local network would.
    app::Application::Instance().SetReachability(
        app::InternetReachability::ReachableViaCarrierDataNetwork);
    ASSERT_TRUE(StepUntil([&] { return !server.Calls().empty(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.CallsTo("LoginWithAndroidDeviceID").size(), 1u);
    // A progress login is made for the lack of a session, so a further prestige after a successful
    // login sends nothing.
    Record().LifetimePrestiges.Value(2);  // logged in: no further login
    Advance(1.0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.CallsTo("LoginWithAndroidDeviceID").size(), 1u);
}

// The social login does not ask for a prestige. The 3 s without a call first show that the main
// scene's start alone does not log in.
TEST_F(PlayFabServiceTest, APlayerWhoNeverPrestigedIsNotLoggedInUntilTheSocialLogin) {
    StartMain();
    Advance(3.0);
    EXPECT_TRUE(server.Calls().empty());
    FacebookAPIService::Instance().IsLoggedToFB.Value(true);
    ASSERT_TRUE(StepUntil([] { return Service().LoggedOnPlayerId.Value().has_value(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.CallsTo("LoginWithAndroidDeviceID").size(), 1u);
    // The social login logs in again, session or not.
    FacebookAPIService::Instance().IsLoggedToFB.Value(false);
    // The value has to go to false and back, because it is the change to true that starts a login.
    FacebookAPIService::Instance().IsLoggedToFB.Value(true);
    ASSERT_TRUE(StepUntil([&] { return server.CallsTo("LoginWithAndroidDeviceID").size() == 2; }));
}

TEST_F(PlayFabServiceTest, APendingLoginIsMadeAtTheNextLateStartEvenBeforeAPrestige) {
    Service().ShouldLoginImmediately = true;
    StartMain();
    // Starting the main scene uses the flag up; if it stayed set, the next late start would log in
    // once more.
    EXPECT_FALSE(Service().ShouldLoginImmediately);
    ASSERT_TRUE(StepUntil([] { return Service().LoggedOnPlayerId.Value().has_value(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.CallsTo("LoginWithAndroidDeviceID").size(), 1u);
    // A later start only asks for a sync; a pending login still goes first.
    Service().ShouldLoginImmediately = true;
    Service().LateInitialize();
    ASSERT_TRUE(Settle());
    // One login from each time the flag was set. The existing session does not hold the second one
    // back.
    EXPECT_EQ(server.CallsTo("LoginWithAndroidDeviceID").size(), 2u);
}

TEST_F(PlayFabServiceTest,
       ALoginKeepsTheTicketPublishesTheIdAndClaimsTheSessionAfterItsSubscribers) {
    // The account exists before the login, so the id to be published is known and the social link
    // has something to attach to.
    const std::string id = server.AddDeviceAccount("QM_device-0042");
    server.LinkSocial(id, "social-77");
    // Emptied first, so that the id found afterwards must come from this login.
    Record().PFId.Value("");
    std::vector<std::optional<std::string>> published;
    // Subscribing reports the current value at once, which is why the list starts with an empty
    // entry before the id. The subscriber queues its script only for a real id, so that first
    // report sends nothing.
    Service().LoggedOnPlayerId.Subscribe([&](const std::optional<std::string>& value) {
        published.push_back(value);
        if (value) Service().ExecuteCloudScript("probe", {}, {});
    });
    LogIn();
    EXPECT_EQ(published, (std::vector<std::optional<std::string>>{std::nullopt, id}));
    EXPECT_EQ(Record().PFId.Value(), id);
    // Taken from the account details in the login answer; no request of its own is made for it.
    EXPECT_EQ(Service().LinkedFacebookId, "social-77");
    // The subscribers (the test's, subscribed first, then the display-name sync) queue first; the
    // claim follows them.
    EXPECT_EQ(server.Endpoints(),
              (std::vector<std::string>{"LoginWithAndroidDeviceID", "ExecuteCloudScript",
                                        "GetAccountInfo", "UpdateUserData"}));
    // The claim stores this device's id as the owner of the session in the player's private data.
    EXPECT_EQ(server.CallsTo("UpdateUserData")[0].body,
              R"({"Data":{"SessionOwnerDeviceId":"QM_device-0042"},"Permission":"Private"})");
    EXPECT_EQ(server.AccountOf(id)->userData.at(0).second, "QM_device-0042");
}

// The published id is present but empty, so code that only asks whether there is a value would
// take this for a session. The follow-up steps still run, and the claim goes out without a ticket
// header.
TEST_F(PlayFabServiceTest, ALoginAnswerWithoutTicketOrIdCountsAsNotLoggedIn) {
    server.AddEndpoint("LoginWithAndroidDeviceID", false,
                       [](BackendServer::Account*, const BackendServer::Json&) {
                           return BackendServer::Answer{};
                       });
    Record().LifetimePrestiges.Value(1);
    StartMain();
    ASSERT_TRUE(StepUntil([] { return Service().LoggedOnPlayerId.Value().has_value(); }));
    EXPECT_EQ(*Service().LoggedOnPlayerId.Value(), "");
    ASSERT_TRUE(StepUntil([&] { return !server.CallsTo("UpdateUserData").empty(); }));
    EXPECT_FALSE(server.CallsTo("UpdateUserData")[0].HasHeader("X-Authentication"));
    Service().ClearCmdQueue();
}

// Walks through the social login in an order that matters: refused while unlinked, failing with an
// unknown token, then accepted after linking. Throughout, the session of the device login stays
// the client's own.
TEST_F(PlayFabServiceTest, SocialLoginAndLinksSendTheirBodiesAndHandTheAnswerOnUnchanged) {
    Secret("token-abc");
    Secret("custom-guid-9", true);
    server.AddSocialUser("token-abc", "social-1");
    LogIn();
    const std::string deviceTicket = server.IssuedTickets().back();

    // Not linked yet: the backend refuses a login that may not create an account for good. The
    // error callback gets the refusal's name after one send, and the queue goes on at once,
    // without a pause, a clearing or a fresh login.
    std::string refused;
    const std::size_t before = server.Calls().size();
    Service().LoginWithFacebook("token-abc", false, {}, [&](const std::string& f) { refused = f; });
    bool next = false;
    // Queued right behind the login that will be refused, this command measures whether the queue
    // pauses: its answer must come within 2 s, well under the 5 s pause.
    Service().GetAccountInfo([&](const io::Json&) { next = true; }, {});
    const double asked = Now();
    ASSERT_TRUE(StepUntil([&] { return next; }, 8000ms));
    EXPECT_EQ(refused, "AccountNotLinked");
    EXPECT_LT(Now() - asked, 2.0) << "the queue paused after the refusal";
    // Exactly the refused login and this query were sent, so there was no repeat and no fresh
    // device login.
    EXPECT_EQ(server.Endpoints().size(), before + 2);
    EXPECT_EQ(server.CallsTo("LoginWithFacebook").size(), 1u);
    EXPECT_EQ(
        server.CallsTo("LoginWithFacebook")[0].body,
        R"({"TitleId":"T3S","CreateAccount":false,"InfoRequestParameters":{"GetTitleData":true,"GetUserAccountInfo":true,"GetUserData":true},"AccessToken":"token-abc"})");
    ASSERT_TRUE(Settle());

    // Any other refusal keeps the failure rules: three sends, then the failure text.
    std::string failed;
    Service().LoginWithFacebook("token-unknown", false, {},
                                [&](const std::string& f) { failed = f; });
    ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }, 20000ms));
    EXPECT_EQ(failed, "400 Bad Request");
    // One call from the refusal above plus the three sends of this failing login.
    EXPECT_EQ(server.CallsTo("LoginWithFacebook").size(), 4u);
    ASSERT_TRUE(Settle());  // the fresh login after the third failure

    bool linked = false;
    // The link is queued ahead of the login and is answered before the login leaves, so the
    // backend already knows the account by then.
    Service().LinkFacebookAccount("token-abc", [&](const io::Json&) { linked = true; }, {});
    std::optional<io::Json> social;
    Service().LoginWithFacebook("token-abc", false, [&](const io::Json& d) { social = d; }, {});
    ASSERT_TRUE(StepUntil([&] { return social.has_value(); }));
    EXPECT_TRUE(linked);
    EXPECT_EQ(server.CallsTo("LinkFacebookAccount")[0].body, R"({"AccessToken":"token-abc"})");
    // The caller gets the answer's data as it came; the stored ticket stays the device login's.
    const std::string socialTicket = server.IssuedTickets().back();
    EXPECT_EQ(social->Find("SessionTicket")->Text(), socialTicket);
    EXPECT_NE(socialTicket, deviceTicket);
    // Read from the newest session claim and not from the first ticket, because the third failure
    // above caused a fresh device login with a ticket of its own.
    const std::string deviceSession =
        server.CallsTo("UpdateUserData").back().Header("X-Authentication");

    bool customLinked = false;
    // A ticket given with the call goes on this one request. The user data query queued behind it
    // must carry the device session again, which shows that the given ticket was not stored.
    Service().LinkCustomId("custom-guid-9", false, socialTicket,
                           [&](const io::Json&) { customLinked = true; }, {});
    Service().GetUserData({}, {});
    ASSERT_TRUE(StepUntil([&] { return customLinked && !server.CallsTo("GetUserData").empty(); }));
    const BackendServer::Call link = server.CallsTo("LinkCustomID")[0];
    EXPECT_EQ(link.body, R"({"CustomId":"custom-guid-9","ForceLink":false})");
    EXPECT_EQ(link.Header("X-Authentication"), socialTicket);
    EXPECT_EQ(server.CallsTo("GetUserData")[0].Header("X-Authentication"), deviceSession);
}

// First the round trip: the id must not be readable in the file, yet reading it back gives an
// equal object. Then a write that cannot succeed must show one dialog and not throw.
TEST_F(PlayFabServiceTest, TheCustomInfoFileIsEncipheredAndAFailedWriteShowsTheDiskFullDialog) {
    Secret("custom-guid-3", true);
    io::Json info = io::Json::Object();
    info.Add("CustomId", io::Json::String("custom-guid-3"));
    Service().WriteCustomInfo(info);
    const std::string stored = app::Files::Read(m_data / "quillmerecustominfo.txt");
    EXPECT_EQ(stored.find("custom-guid-3"), std::string::npos);
    EXPECT_EQ(Service().GetCustomInfo(), info);
    EXPECT_EQ(Encryptor::Decrypt(stored), R"({"CustomId":"custom-guid-3"})");

    sdk::NativeDialogsLocal dialogs;
    sdk::NativeDialogs* previous = sdk::NativeDialogs::SetCurrent(&dialogs);
    std::filesystem::remove(m_data / "quillmerecustominfo.txt");
    // A directory under the file's name cannot be replaced by a file or read as one, so writing
    // and reading both fail without filling a disk.
    std::filesystem::create_directory(m_data / "quillmerecustominfo.txt");  // a write must fail
    Service().WriteCustomInfo(info);
    EXPECT_EQ(dialogs.OpenDialogs().size(), 1u);
    EXPECT_EQ(Service().GetCustomInfo(), io::Json::Object());
    // The dialogs object is local, so the previous one must be back in place before the test
    // returns.
    sdk::NativeDialogs::SetCurrent(previous);
}

// --- player data, scripts, statistics, display name ---------------------------------------------

TEST_F(PlayFabServiceTest, BodiesGoOutAsTheBytesTheirMembersOrderSays) {
    LogIn();
    const std::size_t before = server.Calls().size();
    // Members are written in the order they are added, and the bodies below are compared as text,
    // so changing the order of these calls changes the expected bytes.
    io::Json statistic = io::Json::Object();
    statistic.Add("StatisticName", io::Json::String("T3"));
    statistic.Add("Value", io::Json::Integer(3));
    io::Json tag = io::Json::Object();
    tag.Add("Tag", io::Json::String("T3"));
    tag.Add("Data", io::Json::String("AAEC"));
    io::Json document = io::Json::Object();
    document.Add("PlayerId", io::Json::String("id"));
    // Quotes and backslashes are escaped twice on the way: a quote becomes \" in the document's
    // own text and \\\" once that text is a string inside the request body.
    document.Add("DisplayName", io::Json::String("a \"b\" \\ c"));
    Service().GetUserData({}, {});
    Service().GetAccountInfo({}, {});
    Service().ExecuteCloudScript("updatePlayerTag", {}, {}, tag);
    // Without an argument the body has no "FunctionParameter" member at all, rather than one that
    // is null.
    Service().ExecuteCloudScript("noArguments", {}, {});
    Service().UpdatePlayerStatistic(statistic, {}, {});
    // The document travels as a string and the statistics as numbers. "SaveFileVersion" appears
    // twice in the expected body, once from the list of statistics and once from the argument 4,
    // followed by the device id.
    Service().UpdatePlayerData({{"Base", document}}, {{"Highscore", 7}, {"SaveFileVersion", 4}}, 4,
                               {}, {});
    ASSERT_TRUE(Settle());
    const auto calls = server.Calls();
    // Six calls make six requests; neither the two scripts nor the two updates are merged.
    ASSERT_EQ(calls.size(), before + 6);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"GetUserData", R"({"Keys":"Base"})"},
        {"GetAccountInfo", "null"},
        {"ExecuteCloudScript",
         R"({"FunctionName":"updatePlayerTag","GeneratePlayStreamEvent":true,"FunctionParameter":{"Tag":"T3","Data":"AAEC"}})"},
        {"ExecuteCloudScript", R"({"FunctionName":"noArguments","GeneratePlayStreamEvent":true})"},
        {"UpdatePlayerStatistics", R"({"Statistics":[{"StatisticName":"T3","Value":3}]})"},
        {"ExecuteCloudScript",
         R"({"FunctionName":"updatePlayer","GeneratePlayStreamEvent":true,"FunctionParameter":{"Base":"{\"PlayerId\":\"id\",\"DisplayName\":\"a \\\"b\\\" \\\\ c\"}","Highscore":7,"SaveFileVersion":4,"SaveFileVersion":4,"DeviceId":"QM_device-0042"}})"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(calls[before + i].endpoint, expected[i].first) << i;
        EXPECT_EQ(calls[before + i].body, expected[i].second) << i;
    }
    // The backend decodes the user data to the document's own text.
    const std::string id = *Service().LoggedOnPlayerId.Value();
    // Reading the stored values back proves that the double escaping is undone to the same text,
    // which a comparison of the sent bytes alone would not show.
    EXPECT_EQ(server.UserData(id, "Base"), document.Write());
    EXPECT_EQ(server.Statistic(id, "Highscore"), 7);
    EXPECT_EQ(server.AccountOf(id)->tags.at("T3"), "AAEC");
}

// Lengths count code points, not bytes. Thirty omegas are 60 bytes and are cut to 25, which is 50
// bytes; one ideograph is 3 bytes but a single code point, so it gets two spaces. In the mixed
// case the ideograph is the 25th code point and stays whole while "z" is dropped.
TEST_F(PlayFabServiceTest, DisplayNamesArePaddedToThreeAndCutToTwentyFiveCodePoints) {
    const std::string omega = "\xCE\xA9";          // two bytes
    const std::string ideograph = "\xE5\x90\x8D";  // three bytes
    std::string thirtyOmegas;
    for (int i = 0; i < 30; ++i) thirtyOmegas += omega;
    struct Case {
        std::string name;
        std::string sent;
    };
    const std::vector<Case> cases = {
        {"", "   "},
        {"Al", "Al "},
        {"Bob", "Bob"},
        {std::string(30, 'x'), std::string(25, 'x')},
        {thirtyOmegas, thirtyOmegas.substr(0, 50)},
        {ideograph, ideograph + "  "},
        {std::string(24, 'y') + ideograph + "z", std::string(24, 'y') + ideograph},
        {"\xFF"
         "a",
         "\xFF"
         "a "},  // a stray byte counts as one
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayFabService::SentDisplayName(c.name), c.sent) << c.name;

    // On the wire: a plain name as it stands, any other as a JSON text the backend decodes back.
    LogIn();
    // The second name mixes quotes, a backslash, a line break and characters of two and three
    // bytes, so each needs its right treatment for the backend to read the name back unchanged.
    for (const std::string& name :
         std::vector<std::string>{"Bob", "Jo \"Q\" \\ \n" + omega + ideograph}) {
        const std::size_t before = server.CallsTo("UpdateUserTitleDisplayName").size();
        Service().UpdateUserDisplayName(name, {}, {});
        ASSERT_TRUE(Settle());
        const auto calls = server.CallsTo("UpdateUserTitleDisplayName");
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_EQ(calls.back().Parsed()["DisplayName"], PlayFabService::SentDisplayName(name));
    }
    EXPECT_EQ(server.CallsTo("UpdateUserTitleDisplayName")[0].body, R"({"DisplayName":"Bob"})");
}

TEST_F(PlayFabServiceTest, EscapeDoublesBackslashesAndQuotesAndUnescapeUndoesEveryJsonEscape) {
    // Two characters, a backslash and a quote, become four: each gets a backslash in front.
    EXPECT_EQ(PlayFabService::JSONEscape("\\\""), "\\\\\\\"");
    EXPECT_EQ(PlayFabService::JSONUnescape("\\\\\\\""), "\\\"");
    // Line breaks and multi-byte characters pass through as they are, so the result is a valid
    // JSON string only for a text without raw control characters.
    EXPECT_EQ(PlayFabService::JSONEscape("plain \xCE\xA9 text\n"), "plain \xCE\xA9 text\n");
    struct Case {
        std::string escaped;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {"no escapes \xE5\x90\x8D", "no escapes \xE5\x90\x8D"},
        {R"(\\ \" \/ \b \f \n \r \t)", "\\ \" / \b \f \n \r \t"},
        {R"(\u0041\u00e9\u20AC)", "A\xC3\xA9\xE2\x82\xAC"},
        {R"(\ud83d\ude00)", "\xF0\x9F\x98\x80"},
        {R"(\u0000)", std::string(1, '\0')},
        {R"(\x)", std::nullopt},
        {"ends in \\", std::nullopt},
        {R"(\u12)", std::nullopt},
        {R"(\u12G4)", std::nullopt},
        {R"(\ud83d alone)", std::nullopt},
        {R"(\ude00)", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayFabService::JSONUnescape(c.escaped), c.text) << c.escaped;
    // Between quotes, the escape of a JSON text is the JSON string of that text.
    io::Json document = io::Json::Object();
    // Writing the document already turns the line break, the tab and the control character into
    // escapes, so its text holds just quotes and backslashes for JSONEscape to treat.
    document.Add("Name", io::Json::String("q\"b\\n\n\t\x01 \xCE\xA9"));
    const std::string text = document.Write();
    std::string literal;
    io::WriteJsonString(literal, text);
    EXPECT_EQ("\"" + PlayFabService::JSONEscape(text) + "\"", literal);
    EXPECT_EQ(PlayFabService::JSONUnescape(PlayFabService::JSONEscape(text)), text);
}

TEST_F(PlayFabServiceTest, UserDataWithRawWhiteSpaceStillTravelsAsItsText) {
    LogIn();
    // A baked value keeps its text as given, here with a raw line break between the numbers.
    // JSONEscape would leave that break alone, and a JSON string may not contain one, so the body
    // needs a fuller escape to arrive as this same text.
    const io::Json raw = io::Json::Baked("[1,\n2]");
    Service().UpdatePlayerData({{"Base", raw}}, {}, 4, {}, {});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.UserData(*Service().LoggedOnPlayerId.Value(), "Base"), "[1,\n2]");
}

TEST_F(PlayFabServiceTest, TheDisplayNameSyncSendsTheLocalOrSocialNameOnlyWhereTheBackendLacksIt) {
    struct Case {
        std::string local;
        std::string backend;
        std::string social;
        std::optional<std::string> sent;
    };
    // A local name wins over the social one and is sent wherever the backend's name differs. The
    // social name steps in only when both others are empty, so "Zed" is kept against "Sam". The
    // comparison uses the padded form: "Al" equals the stored "Al ", while "Bo" is sent as "Bo ".
    const std::vector<Case> cases = {
        {"", "", "", std::nullopt},       {"", "", "Sam", "Sam"},
        {"", "Zed", "Sam", std::nullopt}, {"Max", "Max", "", std::nullopt},
        {"Max", "Mia", "", "Max"},        {"Bo", "", "Sam", "Bo "},
        {"Al", "Al ", "", std::nullopt},  // already there in the form it is sent
    };
    int index = 0;
    for (const Case& c : cases) {
        // A new service has no session, so the login and its sync run again for each case. Its
        // address and clock are gone with the old one and must be set before anything is queued.
        PlayFabService::DestroyInstanceForTests();
        Service().SetBaseUrl(server.BaseUrl());
        Service().SetPacerClock([] { return EngineRealTime(); });
        const std::string device = "QM_sync-" + std::to_string(index++);
        // The client puts "QM_" in front of the device's own identifier, so the three characters
        // are cut off here to end up with the account's id again.
        app::Application::Instance().SetDeviceUniqueIdentifier(device.substr(3));
        const std::string id = server.AddDeviceAccount(device);
        if (!c.backend.empty()) server.SetDisplayName(id, c.backend);
        // Set before the login, since the sync that follows it compares this name with the one in
        // the account.
        Record().DisplayName.Value(c.local);
        if (!c.social.empty()) Service().SetSocialPlayerName([s = c.social] { return s; });
        const std::size_t before = server.CallsTo("UpdateUserTitleDisplayName").size();
        LogIn();
        const auto updates = server.CallsTo("UpdateUserTitleDisplayName");
        if (c.sent) {
            ASSERT_EQ(updates.size(), before + 1) << c.local << "/" << c.backend;
            EXPECT_EQ(updates.back().Parsed()["DisplayName"], *c.sent);
        } else {
            EXPECT_EQ(updates.size(), before) << c.local << "/" << c.backend;
        }
        // The sync works in one direction: neither the social name, the backend's name nor the
        // padding is written back to the local record.
        EXPECT_EQ(Record().DisplayName.Value(), c.local);
    }
    // A later change of the local name runs the sync again.
    const std::size_t before = server.CallsTo("GetAccountInfo").size();
    Record().DisplayName.Value("Renamed");
    ASSERT_TRUE(Settle());
    // One more account query shows that the change asks the backend for its present name again
    // before sending the new one.
    EXPECT_EQ(server.CallsTo("GetAccountInfo").size(), before + 1);
    EXPECT_EQ(server.CallsTo("UpdateUserTitleDisplayName").back().Parsed()["DisplayName"],
              "Renamed");
}

}  // namespace
}  // namespace delve
