// The social-network client against the loopback graph and the stand-in: the start-up's
// initialisation, the logged-in flag, the profile readers with their fallbacks, the repeat of a
// picture that decodes to nothing (bounded, 2 s apart), the dialogs, the requests, and the graph
// root's rule. The harness checks that no log line or file holds the token.
#include "online/social/FacebookAPIService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ProductSettings.h"
#include "core/settings/GameSettings.h"
#include "online/social/FacebookDataHandler.h"
#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "tests/online/social/SocialHarness.h"

namespace delve {
namespace {

using namespace std::chrono_literals;
using testing::GraphServer;
using Fault = GraphServer::Fault;
using FaultKind = GraphServer::FaultKind;
using GraphResult = sdk::SocialNetwork::GraphResult;

// Runs the service behind Social() against a fake SDK and a loopback graph, on an engine whose
// frame time moves only as the tests step it. A test first puts a session, users or scripted
// faults in place, then starts a call and steps frames until the callback has filled a local or a
// deadline passes. Outcomes are checked from both ends: what the callback got, and what the SDK
// and the graph recorded. The service instance keeps its state between calls, so tests of a fresh
// start destroy it first.
class FacebookAPIServiceTest : public testing::SocialHarness {
protected:
    // Puts the session straight into the SDK, without passing through the service's Login.
    void Session() { sdk.SetSession(AccessToken{kAnn, kAnnToken}); }
    // The own profile, when one comes within the time.
    std::optional<FBPlayer> MyData(double gameSeconds = 1.0) {
        std::optional<FBPlayer> player;
        Social().LoadMyDataAPI([&](FBPlayer p, std::vector<io::Json>) { player = std::move(p); });
        // The deadline counts the engine's frame time, while the 15000ms given to StepUntil is a
        // separate limit. An empty result therefore means that no profile came before the wait
        // ended, which the error cases rely on.
        const double until = engine.frameTime().time + gameSeconds;
        StepUntil([&] { return player.has_value() || engine.frameTime().time >= until; }, 15000ms);
        return player;
    }
};

TEST_F(FacebookAPIServiceTest, InitializeFBReadsTheCacheAndInitialisesTheSDKOncePerProcess) {
    Social().InitializeFB();
    Social().InitializeFB();
    EXPECT_EQ(sdk.InitCalls(), 1);
    EXPECT_EQ(sdk.AppId(), GameSettings::Instance().FacebookAppId);
    EXPECT_TRUE(Social().HasFBPlayers());
    // The cache file goes through the queued writer, so it is flushed before the read. With no
    // file to begin with, the start-up leaves an empty cache on disk.
    app::FileWriter::Instance().Flush();
    EXPECT_EQ(app::Files::Read(FacebookDataHandler::PathOfFile()), R"({"FBPlayers":{}})");
    Advance(0.1);
    EXPECT_EQ(sdk.Activations(), 1);
    EXPECT_FALSE(Social().IsLoggedToFB.Value());
    EXPECT_EQ(sdk.GraphRoot(), graph.BaseUrl());
}

TEST_F(FacebookAPIServiceTest, TheInitialisationsEndsSetTheFlag) {
    struct Case {
        const char* name;
        bool initialises;
        bool initialisedAlready;
        bool keptSession;
        int activations;
        bool loggedIn;
        bool warns;
    };
    // In the third row the SDK is already initialised: no further Init call is made, activation
    // still happens, and the flag stays false in spite of the kept session. In the last row a kept
    // session doesn't count either, because the initialisation failed.
    const std::vector<Case> cases = {
        {"initialised", true, false, false, 1, false, false},
        {"a session kept from an earlier run", true, false, true, 1, true, false},
        {"initialised already", true, true, true, 1, false, false},
        {"not initialised", false, false, true, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // InitializeFB does its work once per instance, so each case needs a new one, and the new
        // one needs the graph root again. The SDK is reset before its switches are set, or the
        // reset would undo them.
        FacebookAPIService::DestroyInstanceForTests();
        Social().SetGraphRoot(graph.BaseUrl());
        sdk.Reset();
        sdk.SetGraphRoot(graph.BaseUrl());
        sdk.SetInitialises(c.initialises);
        if (c.initialisedAlready) sdk.MarkInitialized();
        if (c.keptSession) sdk.KeepSession({kAnn, kAnnToken});
        log.Clear();
        Social().InitializeFB();
        Advance(0.1);
        EXPECT_EQ(sdk.InitCalls(), c.initialisedAlready ? 0 : 1);
        EXPECT_EQ(sdk.Activations(), c.activations);
        EXPECT_EQ(Social().IsLoggedToFB.Value(), c.loggedIn);
        EXPECT_EQ(log.Contains(FacebookAPIService::kInitFailed), c.warns);
    }
}

TEST_F(FacebookAPIServiceTest,
       LoginSetsTheFlagBeforeTheCallerHearsAndLogOutSaysWhetherASessionWasOpen) {
    // Sampled inside the callback, because a check after Advance couldn't tell whether the flag
    // was set before or after the caller heard.
    bool flagAtAnswer = false;
    sdk.AnswerNextLogin(Login::Granted({kAnn, kAnnToken}));
    Social().Login([&](const sdk::SocialNetwork::LoginResult&) {
        flagAtAnswer = Social().IsLoggedToFB.Value();
    });
    Advance(0.1);
    EXPECT_TRUE(flagAtAnswer);
    EXPECT_EQ(sdk.LoginRequests().back(),
              (std::vector<std::string>{"public_profile", "user_friends"}));
    EXPECT_TRUE(Social().LogOut());
    EXPECT_FALSE(Social().IsLoggedToFB.Value());
    EXPECT_EQ(sdk.LogOuts(), 1);
    // No session: false, the flag false, no SDK logout.
    Social().IsLoggedToFB.Value(true);
    // The flag was raised by hand, so finding it false afterwards shows that LogOut clears it even
    // with no session to close. The count of SDK logouts stays at 1.
    EXPECT_FALSE(Social().LogOut());
    EXPECT_FALSE(Social().IsLoggedToFB.Value());
    EXPECT_EQ(sdk.LogOuts(), 1);
    Social().IsLoggedToFB.Value(true);
    Social().ResetFacebookLogin();
    EXPECT_FALSE(Social().IsLoggedToFB.Value());
}

TEST_F(FacebookAPIServiceTest, ProfilesFallBackToTheOwnIdAndAnEmptyName) {
    // User 555 is answered without a name and user 556 without an id, one for each fallback. The
    // token below makes 556 the own user.
    graph.AddUser({"555", "Nameless", true, false, std::nullopt, {}});
    graph.AddUser({"556", "Idless", false, true, std::nullopt, {}});
    graph.AddToken("tok-idless", "556");
    Secret("tok-idless");
    sdk.SetSession(AccessToken{"556", "tok-idless"});
    // The own high score comes from the local record, hence 12 below, whereas the friend's is 0.
    Record().LifetimeChunk.Value(12);
    const std::optional<FBPlayer> own = MyData();
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->Id, "me");
    EXPECT_EQ(own->Name, "Idless");
    EXPECT_EQ(own->Highscore, 12);
    EXPECT_NE(own->ProfilePicture, nullptr);

    std::optional<FBPlayer> friendRecord;
    Social().LoadFriendAPI("555", [&](FBPlayer p) { friendRecord = std::move(p); });
    ASSERT_TRUE(StepUntil([&] { return friendRecord.has_value(); }));
    EXPECT_EQ(friendRecord->Id, "555");
    EXPECT_EQ(friendRecord->Name, "");
    EXPECT_FALSE(friendRecord->Playing);
    EXPECT_EQ(friendRecord->Highscore, 0);
}

TEST_F(FacebookAPIServiceTest, AProfileAnswerWithAnErrorCallsNobody) {
    struct Case {
        const char* name;
        std::optional<Fault> fault;
        bool session;
    };
    const std::vector<Case> cases = {
        {"graph error", Fault{FaultKind::ErrorAnswer}, true},
        {"HTTP error", Fault{FaultKind::HttpError, 502}, true},
        {"held past the time-out", Fault{FaultKind::Hold}, true},
        {"no session: the graph refuses the missing token", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for every case, so that the last one doesn't inherit the session of the case
        // before it.
        sdk.SetSession(std::nullopt);
        if (c.session) Session();
        // Only one answer is spoilt. If the service repeated the request within the wait, the
        // second try would bring a profile and the test would fail.
        if (c.fault) graph.Script(GraphServer::Route::Me, *c.fault, 1);
        // Waits 3 game seconds instead of the default 1, to leave the held request room to run
        // into its time-out.
        EXPECT_FALSE(MyData(3.0).has_value());
        graph.ReleaseHeld();
    }
}

TEST_F(FacebookAPIServiceTest, APictureThatDecodesToNothingIsFetchedThreeTimesMoreTwoSecondsApart) {
    struct Case {
        const char* name;
        FaultKind kind;
        int faults;
        bool arrives;
    };
    // One fetch and three repeats make four requests. With 3 faults the fourth request gets a real
    // picture and the profile arrives; with 4 faults every try is spoilt and the callback is never
    // called.
    const std::vector<Case> cases = {
        {"not a PNG, then a picture", FaultKind::NotPng, 3, true},
        {"a huge header every time", FaultKind::HugePng, 4, false},
        {"truncated every time", FaultKind::TruncatedPng, 4, false},
    };
    Session();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graph.Script(GraphServer::Route::Picture, Fault{c.kind}, c.faults);
        // The graph's request list grows across the cases, so each case counts from here: if 4
        // were listed before it, 8 must be listed after it.
        const std::size_t before = graph.RequestsTo("/pictures/").size();
        std::vector<double> askedAt;
        std::optional<FBPlayer> own;
        Social().LoadMyDataAPI([&](FBPlayer p, std::vector<io::Json>) { own = std::move(p); });
        // Three gaps of 2 s take about 6 s, so 10 s covers all the repeats and leaves time in
        // which a fifth request would show up.
        const double until = engine.frameTime().time + 10.0;
        StepUntil(
            [&] {
                // Adds at most one time per step, which is enough because the requests are seconds
                // apart. The time noted is that of the frame in which the request was seen, not
                // sent, hence the 0.05 s of slack below.
                if (graph.RequestsTo("/pictures/").size() > before + askedAt.size()) {
                    askedAt.push_back(engine.frameTime().time);
                }
                return own.has_value() || engine.frameTime().time >= until;
            },
            20000ms);
        EXPECT_EQ(own.has_value(), c.arrives);
        EXPECT_EQ(graph.RequestsTo("/pictures/").size(), before + 4);
        // Stops the test here if times are missing, since the loop below would check nothing with
        // fewer than two entries.
        ASSERT_EQ(askedAt.size(), 4u);
        for (std::size_t i = 1; i < askedAt.size(); ++i) {
            EXPECT_GE(askedAt[i] - askedAt[i - 1], FacebookAPIService::kPictureRetrySeconds - 0.05);
        }
    }
}

TEST_F(FacebookAPIServiceTest, TheFriendSelectorOfflineReturnsFalseWithoutADialog) {
    app::Application::Instance().SetReachability(app::InternetReachability::NotReachable);
    bool called = false;
    EXPECT_FALSE(Social().CallAppRequestAsFriendSelector(
        "m", "t", [&](const sdk::SocialNetwork::AppRequestResult&) { called = true; }));
    // Gives a late callback or dialog the chance to appear before both are ruled out.
    Advance(0.5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(sdk.AppRequests().empty());
}

TEST_F(FacebookAPIServiceTest, RequestsAreAskedWithTheTokenAndADeleteWithoutASessionFailsAtOnce) {
    graph.AddRequest(kAnn, {"11_100", "201"});
    std::optional<GraphResult> listed;
    Social().GetAllRequests([&](const GraphResult& r) { listed = r; });
    // Without a session the listing stays silent: no callback and no SDK call. ConsumeGift
    // differs, as it answers with an error.
    Advance(0.5);
    EXPECT_FALSE(listed.has_value()) << "asked without a session";
    EXPECT_TRUE(sdk.GraphCalls().empty());

    Session();
    Social().GetAllRequests([&](const GraphResult& r) { listed = r; });
    ASSERT_TRUE(StepUntil([&] { return listed.has_value(); }));
    EXPECT_EQ(listed->Error, "");
    EXPECT_EQ(sdk.GraphCalls().back().path,
              std::string("/me/apprequests?access_token=") + kAnnToken);
    std::optional<GraphResult> deleted;
    Social().ConsumeGift("11_100", [&](const GraphResult& r) { deleted = r; });
    ASSERT_TRUE(StepUntil([&] { return deleted.has_value(); }));
    EXPECT_TRUE(deleted->ResultDictionary.Find("success")->BoolValue());
    EXPECT_EQ(graph.RequestsTo("/11_100")[0].method, "DELETE");

    sdk.SetSession(std::nullopt);
    // Taken before the refused delete, so that the equal count at the end shows it never reached
    // the SDK.
    const std::size_t calls = sdk.GraphCalls().size();
    std::optional<GraphResult> refused;
    Social().ConsumeGift("12_100", [&](const GraphResult& r) { refused = r; });
    // The refusal comes in a later frame, so a caller can finish its own set-up after ConsumeGift
    // returns before the callback runs.
    EXPECT_FALSE(refused.has_value()) << "answered within the call";
    Advance(0.1);
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->Error.empty());
    EXPECT_EQ(sdk.GraphCalls().size(), calls);
}

TEST_F(FacebookAPIServiceTest, TheGraphRootIsTheProductsHttpsAddressOrATestsLoopbackOne) {
    // A plain http address that isn't loopback is refused, and the root set earlier stays in
    // force.
    EXPECT_FALSE(Social().SetGraphRoot("http://graph.example"));
    EXPECT_EQ(Social().GraphRoot(), graph.BaseUrl());
    EXPECT_TRUE(Social().SetGraphRoot(""));
    EXPECT_EQ(Social().GraphRoot(), "https://graph.test.invalid");
    EXPECT_EQ(sdk.GraphRoot(), "https://graph.test.invalid");

    ProductSettings product = ProductSettings::FromText(
        R"({"CipherKey":"0123456789abcdef0123456789abcdef","GraphBaseUrl":"http://graph.example"})");
    ProductSettings::SetInstance(product);
    // The old instance still holds the root accepted above; only a new one takes its root from the
    // product settings just installed.
    FacebookAPIService::DestroyInstanceForTests();
    log.Clear();
    EXPECT_EQ(Social().GraphRoot(), "");
    // Asked twice on purpose: the unusable address gives an empty root both times, but the error
    // is logged once.
    EXPECT_EQ(Social().GraphRoot(), "");
    EXPECT_EQ(log.Messages(io::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace delve
