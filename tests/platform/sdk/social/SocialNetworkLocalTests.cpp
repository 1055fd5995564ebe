// The social-network stand-in: its scripted initialisation, logins and dialogs answered through
// the main-thread queue, and real graph requests to a loopback root carrying the session's token.
#include "platform/sdk/social/SocialNetworkLocal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/MainThreadQueue.h"
#include "tests/support/LoopbackServer.h"

namespace delve::sdk {
namespace {

using namespace std::chrono_literals;
using Login = SocialNetworkLocal::LoginAnswer;
using Dialog = SocialNetworkLocal::DialogAnswer;

// The queue is shared by the whole process, so answers left by one test could run in the next. The
// fixture therefore empties it on both sides of a test.
class SocialNetworkLocalTest : public ::testing::Test {
protected:
    SocialNetworkLocalTest() { io::MainThreadQueue::Instance().Drain(); }
    ~SocialNetworkLocalTest() override {
        // The reset comes before the drain: it drops answers still on their way, which could
        // otherwise call back into locals of a test that has ended.
        sdk.Reset();
        io::MainThreadQueue::Instance().Drain();
    }
    static void Drain() { io::MainThreadQueue::Instance().Drain(); }
    // Drains until `done` holds (real time, for answers from the network).
    static bool DrainUntil(const std::function<bool()>& done) {
        // A steady clock keeps the five-second limit independent of changes to the system time.
        // The condition is tested before the limit, so an answer that is already there returns
        // true without waiting.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Sleeps until work arrives or 5 ms pass, which keeps the loop from spinning while the
            // network answers.
            io::MainThreadQueue::Instance().WaitForWork(5ms);
            Drain();
        }
        return true;
    }
    SocialNetworkLocal sdk;
};

TEST_F(SocialNetworkLocalTest, TheInitialisationEndsAtTheNextDrainAsScripted) {
    struct Case {
        const char* name;
        bool initialises;
        bool keepsSession;
        bool loggedIn;
    };
    // The last row keeps a session but fails to initialise: the session counts only after a
    // successful initialisation.
    const std::vector<Case> cases = {
        {"initialised", true, false, false},
        {"initialised with a kept session", true, true, true},
        {"not initialised", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also sets the call counter back, so InitCalls() is 1 in each case.
        sdk.Reset();
        sdk.SetInitialises(c.initialises);
        if (c.keepsSession) sdk.KeepSession({"42", "kept-token"});
        int completions = 0;
        sdk.Init(
            "app-1", [&] { ++completions; }, [](bool) {});
        EXPECT_EQ(completions, 0);
        // Still false after Init has returned; the state changes together with the completion, at
        // the drain.
        EXPECT_FALSE(sdk.IsInitialized());
        Drain();
        // The completion runs for a failed initialisation too, so a caller has to ask
        // IsInitialized() and not take the call as success.
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(sdk.IsInitialized(), c.initialises);
        EXPECT_EQ(sdk.IsLoggedIn(), c.loggedIn);
        EXPECT_EQ(sdk.AppId(), "app-1");
        EXPECT_EQ(sdk.InitCalls(), 1);
    }
}

TEST_F(SocialNetworkLocalTest, LoginsTakeTheirScriptedAnswerOrWaitForOne) {
    struct Case {
        const char* name;
        Login answer;
        bool session;
        bool cancelled;
        bool error;
        bool raw;
    };
    // Empty differs from the other answers: it has no raw text and no dictionary, and neither
    // flags a cancel nor gives an error.
    const std::vector<Case> cases = {
        {"granted", Login::Granted({"42", "secret-token"}), true, false, false, true},
        {"cancelled", Login::Cancelled(), false, true, false, true},
        {"error", Login::Failed("no network"), false, false, true, true},
        {"empty", Login::Empty(), false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the session granted in the first row would still be there in the
        // cancelled one.
        sdk.Reset();
        sdk.AnswerNextLogin(c.answer);
        // Stays empty until the callback runs, which separates "not answered yet" from an answer
        // with empty fields.
        std::optional<SocialNetwork::LoginResult> result;
        sdk.LogInWithReadPermissions({"public_profile", "user_friends"},
                                     [&](const SocialNetwork::LoginResult& r) { result = r; });
        EXPECT_FALSE(result.has_value());
        Drain();
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(sdk.IsLoggedIn(), c.session);
        EXPECT_EQ(result->Token.has_value(), c.session);
        EXPECT_EQ(result->Cancelled, c.cancelled);
        EXPECT_EQ(!result->Error.empty(), c.error);
        EXPECT_EQ(!result->RawResult.empty(), c.raw);
        EXPECT_EQ(result->ResultDictionary.IsObject(), c.raw);
        // The raw answer names the user, never the token.
        EXPECT_EQ(result->RawResult.find("secret-token"), std::string::npos);
        EXPECT_EQ(result->ResultDictionary.Has("cancelled"), c.cancelled);
        EXPECT_EQ(result->ResultDictionary.Has("error"), c.error);
    }

    // Without a script the login stays open until answered; permissions are kept in order.
    sdk.Reset();
    bool answered = false;
    sdk.LogInWithReadPermissions({"b", "a"},
                                 [&](const SocialNetwork::LoginResult&) { answered = true; });
    Drain();
    EXPECT_FALSE(answered);
    EXPECT_EQ(sdk.OpenLogins(), 1u);
    // Takes the open login, so the second call finds none waiting and returns false. The session
    // and the callback come from the first answer.
    EXPECT_TRUE(sdk.AnswerLogin(Login::Granted({"7", "t"})));
    EXPECT_FALSE(sdk.AnswerLogin(Login::Cancelled()));
    Drain();
    EXPECT_TRUE(answered);
    EXPECT_EQ(sdk.LoginRequests(), (std::vector<std::vector<std::string>>{{"b", "a"}}));
    EXPECT_EQ(sdk.CurrentAccessToken(), (SocialNetwork::AccessToken{"7", "t"}));
    sdk.LogOut();
    EXPECT_FALSE(sdk.IsLoggedIn());
    EXPECT_EQ(sdk.LogOuts(), 1);
}

TEST_F(SocialNetworkLocalTest, GraphRequestsCarryTheSessionsTokenToTheRoot) {
    // The handlers are registered before Start, so no request can arrive ahead of its route.
    testing::LoopbackServer server;
    server.Server().Get(R"(/me)", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"id":"42","first_name":"Ann"})", "application/json");
    });
    server.Server().Get(R"(/broken)", [](const httplib::Request&, httplib::Response& res) {
        res.status = 400;
        res.set_content(R"({"error":{"message":"Invalid OAuth access token.","code":190}})",
                        "application/json");
    });
    server.Server().Get(R"(/plain)", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("oops", "text/plain");
    });
    server.Server().Delete(R"(/(\d+_\d+))", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"success":true})", "application/json");
    });
    server.Start();
    sdk.SetGraphRoot(server.BaseUrl());
    // The ampersand is deliberate: sent as it is, it would end the token at "tok" and begin
    // another parameter. The query below has to carry it as %26.
    sdk.SetSession(SocialNetwork::AccessToken{"42", "tok&en"});

    // Turns the asynchronous call into a direct answer by draining until the callback has run.
    // After a timeout the default result is returned, so the checks that follow fail on their own
    // values instead of on an empty optional.
    const auto ask = [&](const std::string& path, SocialNetwork::GraphMethod method) {
        std::optional<SocialNetwork::GraphResult> result;
        sdk.API(path, method, [&](const SocialNetwork::GraphResult& r) { result = r; });
        EXPECT_TRUE(DrainUntil([&] { return result.has_value(); }));
        return result.value_or(SocialNetwork::GraphResult{});
    };
    const auto me = ask("/me?fields=id,first_name", SocialNetwork::GraphMethod::Get);
    EXPECT_EQ(me.Error, "");
    EXPECT_EQ(me.ResultDictionary.Find("first_name")->Text(), "Ann");
    // The path already has a query, so the token is added with "&" and the fields stay as given.
    EXPECT_EQ(server.Requests().back().query, "fields=id,first_name&access_token=tok%26en");

    // A token in the path wins: the session's is not added beside it, and the query goes out
    // unchanged.
    const auto deleted = ask("/1_42?access_token=given", SocialNetwork::GraphMethod::Delete);
    EXPECT_EQ(deleted.Error, "");
    EXPECT_TRUE(deleted.ResultDictionary.Find("success")->BoolValue());
    EXPECT_EQ(server.Requests().back().method, "DELETE");
    EXPECT_EQ(server.Requests().back().query, "access_token=given");

    // The error is the message from inside the JSON body, and the parsed body remains available
    // next to it.
    const auto refused = ask("/broken", SocialNetwork::GraphMethod::Get);
    EXPECT_EQ(refused.Error, "Invalid OAuth access token.");
    EXPECT_TRUE(refused.ResultDictionary.Has("error"));
    // The body is not JSON, so the dictionary is null and the error has to come from elsewhere. It
    // must not quote the token, which is part of the request's address.
    const auto failed = ask("/plain", SocialNetwork::GraphMethod::Get);
    EXPECT_FALSE(failed.Error.empty());
    EXPECT_EQ(failed.Error.find("tok"), std::string::npos);
    EXPECT_TRUE(failed.ResultDictionary.IsNull());

    // Without a root nothing is sent, and the answer is a failure all the same.
    sdk.SetGraphRoot("");
    const std::size_t sent = server.Requests().size();
    EXPECT_FALSE(ask("/me", SocialNetwork::GraphMethod::Get).Error.empty());
    EXPECT_EQ(server.Requests().size(), sent);
    // The call made without a root is recorded too: four sent requests and one unsent make 5.
    ASSERT_EQ(sdk.GraphCalls().size(), 5u);
    EXPECT_EQ(sdk.GraphCalls()[1].method, SocialNetwork::GraphMethod::Delete);
    EXPECT_EQ(sdk.GraphCalls()[1].path, "/1_42?access_token=given");
    sdk.Reset();
    server.Stop();
}

TEST_F(SocialNetworkLocalTest, DialogsAreRecordedAndAnsweredAsScripted) {
    SocialNetwork::AppRequestDialog gift;
    gift.Message = "A gift";
    gift.ActionType = "send";
    gift.ObjectId = "obj";
    gift.To = {"1", "2"};
    gift.Data = "DefaultGiftData";
    gift.Title = "Gifts";
    std::vector<SocialNetwork::AppRequestResult> results;
    // Copies the results, because the reference is given for the duration of the callback alone.
    const auto keep = [&](const SocialNetwork::AppRequestResult& r) { results.push_back(r); };
    // An answer is queued ahead of the request that takes it. Nothing is heard until the single
    // drain below, which delivers three results in the order of the requests.
    sdk.AnswerNextAppRequest(Dialog::Sent({"1", "2"}));
    sdk.AppRequest(gift, keep);
    sdk.AnswerNextAppRequest(Dialog::Cancelled());
    sdk.AppRequest(gift, keep);
    sdk.AnswerNextAppRequest(Dialog::Failed("closed"));
    sdk.AppRequest(gift, keep);
    sdk.AppRequest(gift, keep);  // no script: stays open
    Drain();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].To, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(results[1].Cancelled);
    // The recipients are absent, not an empty list, when the dialog was cancelled.
    EXPECT_FALSE(results[1].To.has_value());
    EXPECT_EQ(results[2].Error, "closed");
    EXPECT_EQ(sdk.OpenAppRequests(), 1u);
    // Answers the fourth request, left open above. That adds a result but no new request, so both
    // counts end at 4.
    EXPECT_TRUE(sdk.AnswerAppRequest(Dialog::Sent({})));
    Drain();
    EXPECT_EQ(results.size(), 4u);
    EXPECT_EQ(sdk.AppRequests().size(), 4u);
    EXPECT_EQ(sdk.AppRequests()[0], gift);

    // A reset drops the answers on their way.
    sdk.AnswerNextAppRequest(Dialog::Sent({"1"}));
    sdk.AppRequest(gift, keep);
    // The answer has been taken from the script but not yet delivered. The reset drops it, so the
    // drain leaves the count at 4 instead of 5, and the recorded requests are gone as well.
    sdk.Reset();
    Drain();
    EXPECT_EQ(results.size(), 4u);
    EXPECT_TRUE(sdk.AppRequests().empty());
}

}  // namespace
}  // namespace delve::sdk
