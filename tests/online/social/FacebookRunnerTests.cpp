// The main scene's social runner against the loopback graph and backend and the stand-in's
// scripted dialogs: the login with its answers and the one-time bonus, the profile and friends
// chain (friends found again, new ones loaded one request at a time, their pictures), invites,
// the backend id mapping, the account sync with its relink and restart, and the gift requests
// (lists, opens, the cooldown, sends). Hostile ids never name a file or a graph path.
#include "online/social/FacebookRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/lifetimes/SingletonManager.h"
#include "core/settings/GameSettings.h"
#include "economy/wallet/FakeFundRunner.h"
#include "economy/wallet/FundRunner.h"
#include "online/social/FacebookDataHandler.h"
#include "online/social/GiftRewardRunner.h"
#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/io/Json.h"
#include "platform/rx/CompositeDisposable.h"
#include "state/save/SaveLoad.h"
#include "state/tables/Economies.h"
#include "state/time/ServerTimeService.h"
#include "tests/online/social/SocialHarness.h"

namespace delve {
namespace {

using namespace std::chrono_literals;
using testing::BackendServer;
using testing::GraphServer;
using Fault = GraphServer::Fault;
using FaultKind = GraphServer::FaultKind;
using Route = GraphServer::Route;
using GraphResult = sdk::SocialNetwork::GraphResult;

// Server time is counted in ticks, and this many make a second. The gift cooldown used below is
// 86,400 times this, 864,000,000,000 ticks, and a friend's GiftTimeStamp is in the same unit, so
// the two can be added and subtracted directly.
constexpr std::int64_t kSecond = 10'000'000;

// Fixture for the whole chain. A test usually seeds the graph, backend, save record and friend
// records, then calls InitSocial, Build and one of the login helpers, and steps frames until the
// state it needs appears. The order matters: what is seeded before Build is what the runner finds
// at its start. The runner and rewards pointers refer to singletons, so after
// SingletonManager::ReleaseAll they must not be used until Build has set them again.
class FacebookRunnerTest : public testing::SocialHarness {
protected:
    // Two gift rewards with weights 1 and 3 are enough for a draw to pay either gems or keys. The
    // fund runners are constructed here, before any Build, and ReleaseAll drops them too, so a
    // test that rebuilds the scene has to construct both again first.
    FacebookRunnerTest() {
        Economies::Instance().Clear();
        Economies::Instance().LoadTable("gifts",
                                        "Reward\tWeight\nAddToGemsX5\t1\nAddToKeysX2\t3\n");
        FundRunner::Construct();
        FakeFundRunner::Construct();
        // A restart shows up as a load of the scene named Initialize. The relink tests compare
        // this count with 0 or 1 to tell whether the device moved to another backend account.
        engine.Scenes().AddSceneLoadedListener([this](engine::Scene& scene) {
            if (scene.name() == "Initialize") ++restarts;
        });
    }
    // The subscriptions go first because many handlers capture locals of the test body by
    // reference, and those are already gone when the fixture is torn down. The economy tables are
    // shared by the whole process, so they are emptied for the next test.
    ~FacebookRunnerTest() override {
        watching.Dispose();
        Economies::Instance().Clear();
    }

    // One build of the main scene's social runners (the scene start included).
    FacebookRunner& Build() {
        // The social runner is constructed before the reward runner, which decides who hears a
        // finished gift open first: the counter drops before the last reward is drawn. The event
        // recorder is attached after construction but ahead of PostInit, so whatever PostInit
        // pushes is recorded as well.
        runner = &FacebookRunner::Construct();
        rewards = &GiftRewardRunner::Construct();
        watching.Add(runner->FacebookEvents.Subscribe(
            [this](const FacebookEventArgs& args) { events.push_back(args.Event); }));
        runner->PostInit();
        return *runner;
    }
    // The start-up's social step, up to the SDK's answer.
    void InitSocial() {
        Social().InitializeFB();
        // If the initialisation made no call to the SDK, there is no answer to wait for and the
        // first half of the condition ends the wait at once. Otherwise frames run until the SDK
        // reports itself ready.
        ASSERT_TRUE(StepUntil([this] { return sdk.InitCalls() == 0 || sdk.IsInitialized(); }));
        engine.Step(kFrame);
    }
    // The player logs in through the runner and the SDK grants the session.
    void LogIn(const std::string& id = kAnn, const std::string& token = kAnnToken) {
        // The answer has to be scripted before Login, since the dialog takes it from there.
        // Returning means the login flag is up, not that the profile has arrived. Tests that also
        // run the backend register the same token with AddSocialUser, so that the backend knows
        // whom it stands for.
        sdk.AnswerNextLogin(Login::Granted({id, token}));
        runner->Login();
        ASSERT_TRUE(StepUntil([] { return Social().IsLoggedToFB.Value(); }));
    }
    // Logged in, with the own profile handled.
    void LogInAndLoadProfile() {
        // PlayerID is filled from the profile answer, which comes later than the login flag. Use
        // this helper when a test needs the player's own record or the friends list.
        LogIn();
        ASSERT_TRUE(StepUntil([this] { return runner->PlayerID.Value() == kAnn; }));
    }
    // Looks through everything recorded since the fixture began or since the test last cleared the
    // list, so a loop over several cases has to clear events before each one.
    bool Saw(FacebookEvent event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // Counts by the start of the path, query included. "/20" takes in the friends 201, 202 and 203
    // together, while "/me?" counts profile requests without those to "/me/apprequests".
    std::size_t GraphCallsTo(const std::string& prefix) const {
        return static_cast<std::size_t>(
            std::count_if(sdk.GraphCalls().begin(), sdk.GraphCalls().end(),
                          [&](const auto& call) { return call.path.starts_with(prefix); }));
    }
    // Puts a record straight into the friend list with both flags false and a score of 0. A
    // Playing or Invited flag seen later was therefore set by the code under test. A giftTime of 0
    // stands for a friend who has not been gifted.
    void Cache(const std::string& id, const std::string& name, std::int64_t giftTime = 0) {
        Social().FBPlayers.Set(id, FBPlayer(id, name, false, false, 0, giftTime));
    }
    // A graph answer of a request list, as the SDK would hand it on.
    static GraphResult RequestList(const std::string& json) {
        // Fills both the raw text and the parsed form, so the request handling can be fed odd
        // lists directly, without a login or a trip through the loopback graph.
        GraphResult result;
        result.RawResult = json;
        result.ResultDictionary = io::ParseJson(json).value;
        return result;
    }
    std::int32_t Gems() const { return Record().Gems.Value(); }

    FacebookRunner* runner = nullptr;
    GiftRewardRunner* rewards = nullptr;
    // Kept in the order pushed, which lets a test look for an event, or for its absence, after the
    // fact.
    std::vector<FacebookEvent> events;
    // Holds subscriptions that should last for the whole test. Handlers on locals of a loop body
    // use their own disposable instead, as those locals die earlier.
    rx::CompositeDisposable watching;
    int restarts = 0;
};

// --- login and the login bonus ------------------------------------------------------------------

TEST_F(FacebookRunnerTest, AFirstLoginPaysTheBonusThreeSecondsAfterTheIdIsSetAndOnlyOnce) {
    InitSocial();
    Build();
    // The offer stands before anyone has logged in and is withdrawn once the bonus is paid. The
    // stored id is what keeps it away in the second half of the test.
    EXPECT_TRUE(runner->FirstTimeRewardAvailable.Value());
    const std::int32_t before = Gems();
    LogIn();
    ASSERT_EQ(Record().FBId.Value(), kAnn);
    // LogIn has just returned with the id stored, so this frame's time is the start of the three
    // seconds.
    const double setAt = engine.frameTime().time;
    // Checks the delay from below: at 2.9 s neither gems nor popup may have come. The later check
    // from above allows 1e-6 s, because the frame times are sums of floating-point steps.
    ASSERT_TRUE(StepUntil([&] { return engine.frameTime().time >= setAt + 2.9; }));
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(connectionPopups, 0);
    ASSERT_TRUE(StepUntil([&] { return Gems() != before; }));
    EXPECT_GE(engine.frameTime().time, setAt + 3.0 - 1e-6);
    EXPECT_EQ(Gems(), before + FacebookRunner::kLoginBonusGems);
    EXPECT_FALSE(runner->FirstTimeRewardAvailable.Value());
    // The popup is given a moment after the gems, so its count is read 0.1 s later and not in the
    // paying frame.
    Advance(0.1);
    EXPECT_EQ(connectionPopups, 1);

    // The next build of the scene with the same save pays nothing.
    SingletonManager::ReleaseAll();
    // ReleaseAll took the fund runners with it, and Build needs them in place. The save record is
    // still the one with the stored id and the paid bonus, which is what makes this a second start
    // of the same game.
    FundRunner::Construct();
    FakeFundRunner::Construct();
    Build();
    EXPECT_FALSE(runner->FirstTimeRewardAvailable.Value());
    // Four seconds is longer than the three-second delay, so a second bonus would have been paid
    // by now.
    Advance(4.0);
    EXPECT_EQ(Gems(), before + FacebookRunner::kLoginBonusGems);
    EXPECT_EQ(connectionPopups, 1);
}

TEST_F(FacebookRunnerTest, LoginAnswersThatAreNoSessionPushTheirEventAndChangeNothing) {
    struct Case {
        const char* name;
        std::optional<Login> answer;  // none: the network is unreachable
        std::optional<FacebookEvent> pushed;
    };
    // An empty answer pushes neither event, unlike the other three. The offline row comes last and
    // has no dialog answer, because the runner fails the login before it asks the SDK.
    const std::vector<Case> cases = {
        {"cancelled", Login::Cancelled(), FacebookEvent::LOGIN_CANCELLED},
        {"error", Login::Failed("network down"), FacebookEvent::LOGIN_FAILED},
        {"empty", Login::Empty(), std::nullopt},
        {"offline", std::nullopt, FacebookEvent::LOGIN_FAILED},
    };
    InitSocial();
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        const std::size_t logins = sdk.LoginRequests().size();
        if (c.answer) {
            sdk.AnswerNextLogin(*c.answer);
        } else {
            app::Application::Instance().SetReachability(app::InternetReachability::NotReachable);
        }
        runner->Login();
        Advance(0.2);
        // The network is put back inside the loop, so that an offline case cannot spill into a
        // case added after it.
        app::Application::Instance().SetReachability(
            app::InternetReachability::ReachableViaLocalAreaNetwork);
        // Example: three dialogs were opened by the first three cases, and the offline one must
        // leave the count at 3.
        EXPECT_EQ(sdk.LoginRequests().size(), logins + (c.answer ? 1 : 0));
        // An optional without a value compares unequal to every event, so the empty answer expects
        // both of these checks to be false without a branch of its own.
        EXPECT_EQ(Saw(FacebookEvent::LOGIN_CANCELLED), c.pushed == FacebookEvent::LOGIN_CANCELLED);
        EXPECT_EQ(Saw(FacebookEvent::LOGIN_FAILED), c.pushed == FacebookEvent::LOGIN_FAILED);
        EXPECT_FALSE(Saw(FacebookEvent::LOGIN));
        EXPECT_FALSE(runner->IsLoggedToFacebook.Value());
        EXPECT_EQ(Record().FBId.Value(), "");
    }
    EXPECT_EQ(sdk.LoginRequests().front(),
              (std::vector<std::string>{"public_profile", "user_friends"}));
}

TEST_F(FacebookRunnerTest, ALoginWithoutABackendIdQueuesABackendLoginAndOpensTheDialogAtOnce) {
    InitSocial();
    Build();
    // The queue is compared with its length before the call, as it may hold other commands. No
    // frame is stepped between Login and the two checks, so both the queued command and the open
    // dialog must come from the call itself.
    const std::size_t queued = PlayFabService::Instance().QueuedCommands();
    runner->Login();
    EXPECT_EQ(PlayFabService::Instance().QueuedCommands(), queued + 1);
    EXPECT_EQ(sdk.OpenLogins(), 1u);
}

TEST_F(FacebookRunnerTest, AnotherAccountsLoginEmptiesTheFriendsBeforeItsIdIsStored) {
    InitSocial();
    // The stored id belongs to somebody else, so Ann's login is a change of account. Had it been
    // Ann's own id, the cached friends would stay, as the next test relies on.
    Record().FBId.Value("999");
    Cache("999", "Old self");
    Cache("555", "Old friend");
    Build();
    std::vector<std::string> atLogin;
    watching.Add(runner->FacebookEvents.Subscribe([&](const FacebookEventArgs& args) {
        if (args.Event == FacebookEvent::LOGIN) atLogin = FriendIds();
    }));
    // Starts at 99, which two cached friends cannot give, so the check for 0 also proves that the
    // id change was observed.
    std::size_t friendsWhenIdChanged = 99;
    // Skip(1) drops the value handed over on subscribing, here "999". The handler then runs at the
    // moment of the change and sees the friend list as it is right then, which is how the order of
    // emptying and storing is tested.
    watching.Add(Record().FBId.Skip(1).Subscribe(
        [&](const std::string&) { friendsWhenIdChanged = Social().FBPlayers.size(); }));
    LogIn();
    EXPECT_EQ(friendsWhenIdChanged, 0u);
    EXPECT_TRUE(atLogin.empty());
    EXPECT_EQ(Record().FBId.Value(), kAnn);
}

// --- profile, friends, pictures --------------------------------------------------------------

TEST_F(FacebookRunnerTest, ThreeFriendsOneCachedGiveOnePlayingRecordAndTwoLoadedOneAfterTheOther) {
    for (const char* id : {"201", "202", "203"}) graph.AddFriend(kAnn, id);
    InitSocial();
    Record().FBId.Value(kAnn);  // the same account as last time: its friends stay
    Cache("201", "Bo");
    Build();
    // When the second new friend's profile is asked for, the first one's record is in.
    std::vector<std::size_t> requestsAtEachRecord;
    // Each time a friend's record comes in, the requests made so far are noted. Loading one by one
    // gives 1 and then 2. Asking for both at once would give 2 for the first record. The prefix
    // covers the cached friend 201 too, so a needless request for it would also upset the numbers.
    watching.Add(runner->FacebookEvents.Subscribe([&](const FacebookEventArgs& args) {
        if (args.Event == FacebookEvent::FRIEND_DATA)
            requestsAtEachRecord.push_back(GraphCallsTo("/20"));
    }));
    // Set before the login, so the player's own record is created with 57. The change to 60 at the
    // end tests the other path, where the record exists already.
    Record().LifetimeChunk.Value(57);
    LogInAndLoadProfile();
    // Four records are the cached friend, the player and the two loaded friends. The order checked
    // next is that in which they were added: 201 from the cache, then the player, then the new
    // ones.
    ASSERT_TRUE(StepUntil([] { return Social().FBPlayers.size() == 4; }));

    EXPECT_EQ(FriendIds(), (std::vector<std::string>{"201", kAnn, "202", "203"}));
    EXPECT_TRUE(Social().FBPlayers.Find("201")->Playing);
    EXPECT_FALSE(Social().FBPlayers.Find("202")->Playing);
    EXPECT_FALSE(Social().FBPlayers.Find("203")->Playing);
    EXPECT_EQ(Social().FBPlayers.Find("202")->Name, "Cy");
    EXPECT_EQ(Social().FBPlayers.Find(kAnn)->Highscore, 57);
    EXPECT_EQ(runner->PlayerName.Value(), "Ann");
    // One request each, the second only once the first had come back.
    EXPECT_EQ(requestsAtEachRecord, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(GraphCallsTo("/201"), 0u);
    // The records hold no picture even after the downloads. The pictures are looked for as files,
    // and there is none for 201 because a friend found in the cache is not loaded again.
    for (const auto& record : Social().FBPlayers) EXPECT_EQ(record.second.ProfilePicture, nullptr);
    EXPECT_TRUE(PictureExists(kAnn));
    EXPECT_TRUE(PictureExists("202"));
    EXPECT_TRUE(PictureExists("203"));
    EXPECT_FALSE(PictureExists("201"));
    EXPECT_TRUE(Saw(FacebookEvent::MY_DATA));
    EXPECT_EQ(GraphCallsTo("/me/apprequests"), 1u);

    // The own high score follows the lifetime chunk.
    Record().LifetimeChunk.Value(60);
    // Read without stepping a frame, so the own record must follow the chunk within the assignment
    // itself.
    EXPECT_EQ(Social().FBPlayers.Find(kAnn)->Highscore, 60);
}

// One way for a friend's load to fail: which graph route misbehaves, how it does so, and for how
// many requests in a row.
struct FriendFaultCase {
    const char* name;
    Route route;
    Fault fault;
    int times;
};

// A picture that does not decode is downloaded again up to three times, so that fault must last
// for four requests or a repeat would meet a good picture. In the other rows one failure is enough
// to end the load.
const FriendFaultCase kFriendFaults[] = {
    {"GraphErrorAnswer", Route::Profile, {FaultKind::ErrorAnswer}, 1},
    {"HttpError", Route::Profile, {FaultKind::HttpError, 500}, 1},
    {"HeldPastTheTimeOut", Route::Profile, {FaultKind::Hold}, 1},
    {"APictureThatNeverDecodes", Route::Picture, {FaultKind::NotPng}, 4},
    {"APictureOverTheSizeLimit", Route::Picture, {FaultKind::Oversized}, 1},
};

class FacebookFriendFaultTest : public FacebookRunnerTest,
                                public ::testing::WithParamInterface<FriendFaultCase> {};

TEST_P(FacebookFriendFaultTest, AFriendWhoseProfileFailsStopsTheFriendsAfterItForThisFetch) {
    const FriendFaultCase& c = GetParam();
    for (const char* id : {"201", "202", "203"}) graph.AddFriend(kAnn, id);
    InitSocial();
    Build();
    // The first new friend answers; the fault meets the second one's profile or picture.
    watching.Add(runner->FacebookEvents.Subscribe([&](const FacebookEventArgs& args) {
        // The pointer is null when the event carries other data. The event is tested first, so the
        // record is read only for FRIEND_DATA.
        const auto* record = std::get_if<FBPlayer>(&args.Data);
        if (args.Event == FacebookEvent::FRIEND_DATA && record->Id == "201") {
            // Scripted when 201's record is in, after its profile and picture were served.
            // Earlier, the fault would have met the first friend or the player, and there would be
            // no loaded friend to compare with.
            graph.Script(c.route, c.fault, c.times);
        }
    }));
    LogInAndLoadProfile();
    ASSERT_TRUE(StepUntil([] { return Social().FBPlayers.contains("201"); }));
    ASSERT_TRUE(StepUntil([&] { return GraphCallsTo("/202") > 0; }));
    // Long enough for a time-out and for every repeat of a picture.
    const double until = engine.frameTime().time + 10.0;
    // Ten seconds of frame time cover the time-out as well as three repeats two seconds apart, 6 s
    // in all. The wait itself gets the higher limit of 15,000 ms so that it does not give up
    // first.
    ASSERT_TRUE(StepUntil([&] { return engine.frameTime().time >= until; }, 15000ms));
    // Lets the held answer go after the runner has timed out. The friend list is checked
    // afterwards and must still hold just the player and 201.
    graph.ReleaseHeld();
    EXPECT_EQ(FriendIds(), (std::vector<std::string>{kAnn, "201"}));
    EXPECT_EQ(GraphCallsTo("/203"), 0u);
    EXPECT_FALSE(PictureExists("202"));
    if (c.route == Route::Picture && c.fault.kind == FaultKind::NotPng) {
        // The first download and three more, 2 s apart.
        EXPECT_EQ(graph.RequestsTo("/pictures/2.png").size(), 4u);
    }
}

// The row's name becomes part of the test name. GoogleTest accepts letters, digits and underscores
// there and needs each name to be unique, so a new row needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Faults, FacebookFriendFaultTest, ::testing::ValuesIn(kFriendFaults),
                         [](const ::testing::TestParamInfo<FriendFaultCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FacebookRunnerTest, AProfileListingAThousandFriendsIsReadToItsFirstHundred) {
    // The ids run from 5000 to 5999 in list order, so an id shows its place: 5050 is at index 50,
    // inside the first hundred, and 5500 is at index 500, outside it.
    for (int i = 0; i < 1000; ++i) graph.AddFriend(kAnn, std::to_string(5000 + i));
    // Makes the graph hand over the whole list in one answer. The limit of a hundred must then be
    // kept by the reader and not by the server.
    graph.Script(Route::Me, {FaultKind::Unpaged});
    server.AddSocialUser(kAnnToken, kAnn);
    InitSocial();
    Record().FBId.Value(kAnn);
    Cache("5050", "In the page");
    Cache("5500", "Past the page");
    StartMain();
    Build();
    LogInAndLoadProfile();
    ASSERT_TRUE(StepUntil(
        [this] { return !server.CallsTo("GetPlayFabIDsFromFacebookIDs").empty(); }, 10000ms));
    // The same limit holds for friends already cached. 5500 is a real friend in the answer, yet it
    // is not marked as playing because the reading stopped at 5099.
    EXPECT_TRUE(Social().FBPlayers.Find("5050")->Playing);
    EXPECT_FALSE(Social().FBPlayers.Find("5500")->Playing);
    const io::Json body =
        io::ParseJson(server.CallsTo("GetPlayFabIDsFromFacebookIDs")[0].body).value;
    ASSERT_NE(body.Find("FacebookIDs"), nullptr);
    const auto& ids = body.Find("FacebookIDs")->Elements();
    ASSERT_EQ(ids.size(), 100u);
    EXPECT_EQ(ids.front().Text(), "5000");
    EXPECT_EQ(ids.back().Text(), "5099");
    // The new friends are asked for from the first one on, one at a time.
    EXPECT_EQ(GraphCallsTo("/5000"), 1u);
    // This prefix would match 5100 to 5199, the friends just past the limit. None of them may be
    // asked for.
    EXPECT_EQ(GraphCallsTo("/51"), 0u);
    ASSERT_TRUE(Settle());
}

TEST_F(FacebookRunnerTest, AMainSceneBuiltWhileLoggedInStartsTheChainDuringConstruction) {
    InitSocial();
    // Sets up the state a scene change leaves behind: a session in the SDK and the login flag
    // already true, both before the runner exists. There is no login event to react to, so the
    // runner has to act on the flag it finds.
    sdk.SetSession(AccessToken{kAnn, kAnnToken});
    Social().IsLoggedToFB.Value(true);
    const std::size_t before = GraphCallsTo("/me?");
    Build();
    EXPECT_EQ(Record().FBId.Value(), kAnn);
    // No frame has run since Build, so the stored id and the profile request must both come from
    // building the runner. Only the answer is waited for.
    EXPECT_EQ(GraphCallsTo("/me?"), before + 1);
    ASSERT_TRUE(StepUntil([this] { return runner->PlayerID.Value() == kAnn; }));
}

TEST_F(FacebookRunnerTest, TheFriendsBackendIdsReplaceTheMapping) {
    for (const char* id : {"201", "202"}) graph.AddFriend(kAnn, id);
    // Bo has a backend account linked to the social id 201 and Cy has none. Both ids are therefore
    // in the request, but the mapping ends up with Bo's entry alone.
    const std::string bo = server.AddDeviceAccount("bo-device");
    server.LinkSocial(bo, "201");
    server.AddSocialUser(kAnnToken, kAnn);
    InitSocial();
    StartMain();
    Build();
    bool pulsed = false;
    // Skips the value present on subscribing, so pulsed turns true only by a push that comes after
    // this point.
    watching.Add(runner->UpdateLeaderboards.Skip(1).Subscribe([&](bool) { pulsed = true; }));
    LogInAndLoadProfile();
    ASSERT_TRUE(StepUntil(
        [] {
            // The mapping is held by pointer and may be null before the first answer, so both null
            // and empty count as not there yet.
            const auto& map = PlayerData::Instance().PlayFabToFBIds.Value();
            return map != nullptr && !map->empty();
        },
        10000ms));
    EXPECT_EQ(*Record().PlayFabToFBIds.Value(), (std::map<std::string, std::string>{{bo, "201"}}));
    EXPECT_TRUE(pulsed);
    const auto calls = server.CallsTo("GetPlayFabIDsFromFacebookIDs");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].body, R"({"FacebookIDs":["201","202"]})");
    ASSERT_TRUE(Settle());
}

// --- invites -------------------------------------------------------------------------------------

TEST_F(FacebookRunnerTest, InvitingTwoFriendsOneKnownShowsOneInviteSuccessPopup) {
    InitSocial();
    Build();
    LogInAndLoadProfile();
    Cache("201", "Bo");
    // Bo is known and 202 is not, so one dialog takes both paths: Bo's record just gets its flag,
    // while 202 is loaded from the graph first. One popup must cover both.
    sdk.AnswerNextAppRequest(Dialog::Sent({"201", "202"}));
    runner->SendAppRequestFriendSelector("Come and dig", "Invite");
    // The save is written by another thread, and the flush makes the file readable here. No frame
    // has been stepped since the call, so the save belongs to opening the dialog and does not wait
    // for its answer.
    app::FileWriter::Instance().Flush();
    EXPECT_EQ(SaveLoad::Instance().LoadToJSON(SaveLoad::SAVE_FILE).Find("LastSavedBy")->Text(),
              "fb_add_friend");
    ASSERT_TRUE(StepUntil([] { return Social().FBPlayers.contains("202"); }));
    Advance(0.1);
    EXPECT_TRUE(Social().FBPlayers.Find("201")->Invited);
    EXPECT_TRUE(Social().FBPlayers.Find("202")->Invited);
    EXPECT_EQ(invitePopups, 1);
    EXPECT_EQ(GraphCallsTo("/201"), 0u);
    EXPECT_TRUE(PictureExists("202"));
    const auto& dialog = sdk.AppRequests().back();
    EXPECT_EQ(dialog.Message, "Come and dig");
    EXPECT_EQ(dialog.Title, "Invite");
    EXPECT_EQ(dialog.MaxRecipients, 0);
    // No recipients are passed, so the choice is left to the dialog. The empty action type sets an
    // invite apart from a gift, which is sent with "send" and an object id.
    EXPECT_TRUE(dialog.To.empty());
    EXPECT_EQ(dialog.ActionType, "");
}

TEST_F(FacebookRunnerTest, TheFriendSelectorOfflineOpensNothingAndACancelledOneChangesNothing) {
    InitSocial();
    Build();
    app::Application::Instance().SetReachability(app::InternetReachability::NotReachable);
    runner->SendAppRequestFriendSelector("m", "t");
    // The error is there as soon as the call returns, and no dialog was opened. The network is
    // restored next so that the cancelled dialog is tested on its own.
    EXPECT_TRUE(Saw(FacebookEvent::ADD_FRIEND_REQUEST_ERROR));
    EXPECT_TRUE(sdk.AppRequests().empty());
    app::Application::Instance().SetReachability(
        app::InternetReachability::ReachableViaLocalAreaNetwork);
    sdk.AnswerNextAppRequest(Dialog::Cancelled());
    runner->SendAppRequestFriendSelector("m", "t");
    Advance(0.5);
    // A cancelled dialog still reports a result. What must not follow is a record or a popup.
    EXPECT_TRUE(Saw(FacebookEvent::APP_REQUEST_RESULT));
    EXPECT_TRUE(Social().FBPlayers.empty());
    EXPECT_EQ(invitePopups, 0);
}

// --- the account sync ------------------------------------------------------------------------

struct RelinkCase {
    const char* name;
    // Sets the backend up before the device logs in; returns the account the social id belongs
    // to ("" for none yet).
    std::string (*arrange)(BackendServer& server, const std::string& deviceAccountId);
    // Expected in the CreateAccount field. It is true in the row where the device's account
    // already belongs to another social id and this one has no account, so a new account has to be
    // made to move to.
    bool createAccount;              // what the social login is sent with
    bool relinks;                    // the device moves (and restarts)
    // A row without this leaves it null, and then no custom info file is written before the start.
    const char* customId = nullptr;  // a custom id the custom info file names already
};

// The account the game's own device login lands in. Making it ahead of the start lets a row link
// it to a social id before the runner compares the two.
std::string DeviceAccount(BackendServer& s) {
    return s.AddDeviceAccount("QM_device-0042");
}

// The device stays when the social id belongs to its own account or to none. In the second case
// the id is simply linked, and the device's account ends up with it. The device moves when the id
// belongs to another account, or when its own account is taken by another id such as 777. "100" is
// Ann's id, so a link to it is a link to her.
const RelinkCase kRelinkCases[] = {
    {"LinkedToThisAccount",
     [](BackendServer& s, const std::string&) {
         const std::string device = DeviceAccount(s);
         s.LinkSocial(device, "100");
         return device;
     },
     false, false},
    {"LinkedToNoAccount",
     [](BackendServer& s, const std::string&) {
         DeviceAccount(s);
         return std::string();
     },
     false, false},
    {"LinkedToAnotherAccount",
     [](BackendServer& s, const std::string&) {
         DeviceAccount(s);
         const std::string other = s.AddDeviceAccount("other-phone");
         s.LinkSocial(other, "100");
         return other;
     },
     false, true},
    {"ThisAccountLinkedToAnotherSocialId",
     [](BackendServer& s, const std::string&) {
         s.LinkSocial(DeviceAccount(s), "777");
         return std::string();
     },
     true, true},
    {"ACustomIdTheFileNamesAlready",
     [](BackendServer& s, const std::string&) {
         s.AddCustomAccount("custom-kept-1");
         const std::string other = s.AddDeviceAccount("other-phone");
         s.LinkSocial(other, "100");
         return other;
     },
     false, true, "custom-kept-1"},
};

class FacebookRelinkTest : public FacebookRunnerTest,
                           public ::testing::WithParamInterface<RelinkCase> {
protected:
    // One entry for each social login, in the order sent. Comparing the whole list therefore
    // checks the number of logins along with their flags.
    std::vector<bool> CreateAccountFlags() const {
        std::vector<bool> flags;
        for (const auto& call : server.CallsTo("LoginWithFacebook"))
            flags.push_back(call.Parsed()["CreateAccount"].get<bool>());
        return flags;
    }
    static std::string LoggedOn() {
        // Keeps two states apart: no value at all reads "(none)", while a value emptied by the
        // relink reads "". The test expects the second after a move.
        return PlayFabService::Instance().LoggedOnPlayerId.Value().value_or("(none)");
    }
};

TEST_P(FacebookRelinkTest, ASocialLoginBringsTheBackendAccountInLine) {
    const RelinkCase& c = GetParam();
    if (c.customId != nullptr) {
        Secret(c.customId, true);
        io::Json info = io::Json::Object();
        info.Add("CustomId", io::Json::String(c.customId));
        // Written before the start, so the relink finds an id in the file. That row expects the
        // same id to be linked and kept, and no new one to be made.
        PlayFabService::Instance().WriteCustomInfo(info);
    }
    std::string socialAccount = c.arrange(server, "");
    server.AddSocialUser(kAnnToken, kAnn);
    Record().LifetimePrestiges.Value(1);
    // Any value other than 0 would do. It must survive when the device stays, while a relink sets
    // it to 0, which makes the cloud copy count as the newer one at the next start.
    Record().LastSavedToCloud.Value(123456789);
    StartMain();
    ASSERT_TRUE(
        StepUntil([] { return PlayFabService::Instance().LoggedOnPlayerId.Value().has_value(); }));
    ASSERT_TRUE(Settle());
    // Noted after the device login has settled and before the social one starts. All later checks
    // on staying or moving compare with this account.
    const std::string device = LoggedOn();
    InitSocial();
    Build();
    LogIn();
    if (c.relinks) {
        // A move is known to be over by its restart, so that is what is waited for. Staying has no
        // such sign. There the test waits for the social login, lets the traffic settle and runs
        // one more second in which a wrong restart would show.
        ASSERT_TRUE(StepUntil([&] { return restarts == 1; }, 15000ms));
    } else {
        ASSERT_TRUE(StepUntil([&] { return !server.CallsTo("LoginWithFacebook").empty(); }));
        ASSERT_TRUE(Settle());
        Advance(1.0);
    }
    EXPECT_EQ(CreateAccountFlags(), std::vector<bool>{c.createAccount});
    if (!c.relinks) {
        EXPECT_EQ(restarts, 0);
        EXPECT_TRUE(server.CallsTo("LinkCustomID").empty());
        EXPECT_EQ(LoggedOn(), device);
        EXPECT_EQ(server.AccountOf(device)->facebookId, kAnn);
        EXPECT_EQ(Record().LastSavedToCloud.Value(), 123456789);
        return;
    }
    // The relink: a forced custom-id link sent with the social account's own session, the
    // custom info file naming that id, the cloud copy made newer than the local one, a restart.
    if (socialAccount.empty()) {
        // Made by the social login, for the social id.
        ASSERT_TRUE(server.PlayFabIdOfSocial(kAnn).has_value());
        // In the row linked to 777 no account existed for Ann beforehand, so its id can be read
        // only now. The remaining checks then work the same for every moving row.
        socialAccount = *server.PlayFabIdOfSocial(kAnn);
    }
    EXPECT_EQ(server.PlayFabIdOfSocial(kAnn), socialAccount);
    const auto links = server.CallsTo("LinkCustomID");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_TRUE(links[0].Parsed()["ForceLink"].get<bool>());
    // The session header starts with the id of the account it belongs to. This shows that the link
    // was sent as the social account; sent with the device's session, it would have tied the
    // custom id to the account being left.
    EXPECT_TRUE(links[0].Header("X-Authentication").starts_with(socialAccount + "-"));
    EXPECT_NE(socialAccount, device);
    const io::Json info = PlayFabService::Instance().GetCustomInfo();
    ASSERT_NE(info.Find("CustomId"), nullptr);
    const std::string customId = info.Find("CustomId")->Text();
    Secret(customId, true);
    EXPECT_EQ(links[0].Parsed()["CustomId"].get<std::string>(), customId);
    if (c.customId != nullptr) {
        EXPECT_EQ(customId, c.customId);
    } else {
        EXPECT_EQ(customId.size(), 36u);
    }
    EXPECT_EQ(server.AccountOf(socialAccount)->customId, customId);
    EXPECT_EQ(Record().LastSavedToCloud.Value(), 0);
    // The relink ends the backend session as well, leaving the id empty, and asks for an immediate
    // login so that the next start does not wait before using the new custom id.
    EXPECT_EQ(LoggedOn(), "");
    EXPECT_TRUE(PlayFabService::Instance().ShouldLoginImmediately);

    // The next start: the main scene logs in at once by the custom id, lands in the social
    // account's backend account and, linked now, does not restart again.
    SingletonManager::ReleaseAll();
    // The file, the save record and the SDK session outlive the release, while the runners do not.
    // The rebuilt scene must find its way to the social account from those alone.
    FundRunner::Construct();
    FakeFundRunner::Construct();
    Build();
    PlayFabService::Instance().LateInitialize();
    ASSERT_TRUE(StepUntil([&] { return LoggedOn() == socialAccount; }, 10000ms));
    // The first flag is from before the restart and the second from this start. The second is
    // false because the account logged in to is already the social one.
    ASSERT_TRUE(StepUntil([&] { return CreateAccountFlags().size() == 2; }, 10000ms));
    ASSERT_TRUE(Settle());
    Advance(1.0);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(CreateAccountFlags().back(), false);
    // Still one link in total. If the second start linked again, it would also restart again, and
    // the device would go round in a loop.
    EXPECT_EQ(server.CallsTo("LinkCustomID").size(), 1u);
    EXPECT_EQ(server.CallsTo("LoginWithCustomID").back().Parsed()["CustomId"], customId);
}

INSTANTIATE_TEST_SUITE_P(Cases, FacebookRelinkTest, ::testing::ValuesIn(kRelinkCases),
                         [](const ::testing::TestParamInfo<RelinkCase>& info) {
                             return std::string(info.param.name);
                         });

// --- gift lists, opens and rewards ---------------------------------------------------------

TEST_F(FacebookRunnerTest, GiftListsKeepOneGiftPerSenderOfTheGamesOwnRequests) {
    // The list in gifts keeps every accepted request, repeated senders included, while unique
    // counts the senders. An open needs both: one reward for a sender, but a delete for each of
    // that sender's requests.
    struct Case {
        const char* name;
        const char* answer;
        std::vector<FacebookGift> gifts;
        std::int32_t unique;
    };
    // In the first row four requests from 201 and 202 give four gifts but two senders. Requests
    // without the game's own data are dropped, as are those with a missing or malformed id. A
    // missing sender is kept as an empty one, so two of those count as a single sender. An answer
    // that is an error or no list gives nothing.
    const std::vector<Case> cases = {
        {"three from one sender and one from another",
         R"({"data":[{"id":"1_100","from":{"id":"201"},"data":"DefaultGiftData"},)"
         R"({"id":"2_100","from":{"id":"202"},"data":"DefaultGiftData"},)"
         R"({"id":"3_100","from":{"id":"201"},"data":"DefaultGiftData"},)"
         R"({"id":"4_100","from":{"id":"201"},"data":"DefaultGiftData"}]})",
         {{"201", "1_100"}, {"202", "2_100"}, {"201", "3_100"}, {"201", "4_100"}},
         2},
        {"foreign data and none",
         R"({"data":[{"id":"1_100","from":{"id":"201"},"data":"SomeOtherGame"},)"
         R"({"id":"2_100","from":{"id":"202"}},)"
         R"({"id":"3_100","from":{"id":"203"},"data":"DefaultGiftData"}]})",
         {{"203", "3_100"}},
         1},
        {"no sender",
         R"({"data":[{"id":"1_100","data":"DefaultGiftData"},)"
         R"({"id":"2_100","data":"DefaultGiftData"}]})",
         {{"", "1_100"}, {"", "2_100"}},
         1},
        {"no id, hostile ids",
         R"({"data":[{"from":{"id":"201"},"data":"DefaultGiftData"},)"
         R"({"id":"../1","from":{"id":"201"},"data":"DefaultGiftData"},)"
         R"({"id":"5_100","from":{"id":"../../x"},"data":"DefaultGiftData"},)"
         R"({"id":"6_100","from":{"id":"202"},"data":"DefaultGiftData"}]})",
         {{"202", "6_100"}},
         1},
        {"an error answer", R"({"error":{"message":"bad","code":1}})", {}, 0},
        {"not a list", R"({"data":{"id":"1_100"}})", {}, 0},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int fetched = 0;
        // Subscribed anew for each case and disposed before the checks, as it captures this pass's
        // counter by reference.
        rx::Disposable watch = runner->GiftsFetched.Subscribe([&](bool) { ++fetched; });
        runner->HandleAllRequests(RequestList(c.answer));
        watch.Dispose();
        EXPECT_EQ(FacebookRunner::GiftsOf(RequestList(c.answer)), c.gifts);
        // The same runner takes all the answers, so each list has to replace the one before. The
        // error answer brings the count from 1 down to 0.
        EXPECT_EQ(runner->NumUnopenedGifts.Value(), c.unique);
        EXPECT_EQ(runner->UniqueGifts().size(), static_cast<std::size_t>(c.unique));
        EXPECT_EQ(runner->GiftOpenAvailable.Value(), c.unique > 0);
        EXPECT_EQ(fetched, 1);
    }
    // Only the first 100 requests are read.
    std::string many = R"({"data":[)";
    // All 150 senders differ, so none are merged and the sender count equals the number of
    // requests read. The comma goes before every entry but the first, which keeps the text valid
    // JSON.
    for (int i = 0; i < 150; ++i) {
        many += (i ? "," : "") + std::string(R"({"id":")") + std::to_string(i + 1) +
                R"(_100","from":{"id":")" + std::to_string(1000 + i) +
                R"("},"data":"DefaultGiftData"})";
    }
    runner->HandleAllRequests(RequestList(many + "]}"));
    EXPECT_EQ(runner->NumUnopenedGifts.Value(), 100);
}

class FacebookGiftTest : public FacebookRunnerTest {
protected:
    // Ann, logged in, with the requests listed: three from Bo, one from Cy.
    void LogInWithGifts() {
        for (const char* id : {"201", "202"}) graph.AddFriend(kAnn, id);
        graph.AddRequest(kAnn, {"11_100", "201"});
        graph.AddRequest(kAnn, {"12_100", "202"});
        graph.AddRequest(kAnn, {"13_100", "201"});
        graph.AddRequest(kAnn, {"14_100", "201"});
        InitSocial();
        Build();
        LogInAndLoadProfile();
        // The gifts and the friends arrive by separate requests, so both are waited for. Two is
        // the number of senders, not of the four requests, and three records are the player, Bo
        // and Cy.
        ASSERT_TRUE(StepUntil([this] {
            return runner->NumUnopenedGifts.Value() == 2 && Social().FBPlayers.size() == 3;
        }));
    }
    std::int32_t Keys() const { return Record().Keys.Value(); }
};

TEST_F(FacebookGiftTest, OpeningAllGivesOneRewardPerSenderInOneBatchOneFrameAfterTheLastAnswer) {
    LogInWithGifts();
    // When the last answer lowers the counter to 0, no popup is up yet and the reward of that
    // last open is still to be drawn (the reward runner listens after the counter).
    std::uint64_t lastAnswerFrame = 0;
    // Starts at -1 so that the later check for 0 fails if the counter was never seen to reach
    // zero.
    int popupsAtLastAnswer = -1;
    std::size_t rewardsAtLastAnswer = 0;
    // The counter's present value, 0 before any open, is handed over on subscribing and would be
    // taken for the last answer. Skip(1) leaves it out.
    watching.Add(runner->GiftOpenInProgress.Skip(1).Subscribe([&](std::int32_t n) {
        if (n != 0) return;
        lastAnswerFrame = engine.frameTime().frameCount;
        popupsAtLastAnswer = giftPopups;
        rewardsAtLastAnswer = rewards->RewardActions.size();
    }));
    const std::int32_t gems = Gems();
    const std::int32_t keys = Keys();
    const std::size_t fetches = GraphCallsTo("/me/apprequests");
    runner->OpenAllGifts();
    // The counter runs by sender: it stands at 2 although four deletes go out. It returns to 0
    // when both senders are answered, and that is what ends the batch.
    EXPECT_EQ(runner->GiftOpenInProgress.Value(), 2);
    EXPECT_TRUE(runner->GiftOpenBlocked.Value());
    runner->OpenAllGifts();  // blocked: nothing more is deleted
    ASSERT_TRUE(StepUntil([&] { return giftPopups > 0; }));
    EXPECT_EQ(popupsAtLastAnswer, 0);
    EXPECT_EQ(rewardsAtLastAnswer, 1u);
    // The answers are handed over at the start of a frame; the popup comes at that frame's
    // advance of the frame loop, once every handler of the last answer has run.
    EXPECT_EQ(static_cast<std::uint64_t>(engine.frameTime().frameCount), lastAnswerFrame);
    EXPECT_EQ(giftPopups, 1);
    EXPECT_EQ(rewards->RewardActions.size(), 2u);
    for (const auto& action : rewards->RewardActions) ASSERT_TRUE(action->FriendId.has_value());
    // The two opens may finish in either order, so the action that is not Bo's is picked out and
    // must be Cy's.
    EXPECT_EQ(*rewards->RewardActions[0]->FriendId == "201" ? *rewards->RewardActions[1]->FriendId
                                                            : *rewards->RewardActions[0]->FriendId,
              "202");
    // Both rewards are in the wallet, and the display copy starts from before the grant.
    std::int32_t paidGems = 0;
    std::int32_t paidKeys = 0;
    // Which reward is drawn is left to the weights, so the expected sums are taken from the
    // actions themselves. A fixed amount would fail whenever the draw went the other way.
    for (const auto& action : rewards->RewardActions) {
        (action->Reward.Type == RewardEnum::AddToGems ? paidGems : paidKeys) +=
            static_cast<std::int32_t>(action->Reward.Amount.ToDouble());
    }
    EXPECT_EQ(Gems(), gems + paidGems);
    EXPECT_EQ(Keys(), keys + paidKeys);
    EXPECT_EQ(FakeFundRunner::Instance()->Gems.Value(), gems);
    EXPECT_EQ(graph.RequestsOf(kAnn).size(), 0u);
    EXPECT_EQ(graph.RequestsTo("/1").size(), 4u);  // four deletes
    EXPECT_EQ(runner->NumUnopenedGifts.Value(), 0);
    EXPECT_EQ(runner->GiftOpenInProgress.Value(), 0);
    // The list was emptied: it is fetched again.
    ASSERT_TRUE(StepUntil([&] { return GraphCallsTo("/me/apprequests") == fetches + 1; }));
    // The senders, both friends, may be gifted back.
    sdk.AnswerNextAppRequest(Dialog::Sent({"201", "202"}));
    runner->GiftBackPlayers("m", "t");
    ASSERT_FALSE(sdk.AppRequests().empty());
    std::vector<std::string> back = sdk.AppRequests().back().To;
    // The order follows the finished opens and is not fixed, so the list is sorted before it is
    // compared.
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, (std::vector<std::string>{"201", "202"}));
}

TEST_F(FacebookGiftTest, OpeningOneSenderDeletesItsRequestsAndLeavesTheOther) {
    LogInWithGifts();
    int successes = 0;
    watching.Add(runner->GiftConsumeSuccess.Subscribe([&](const FacebookGift&) { ++successes; }));
    runner->OpenOneGift(runner->UniqueGifts()[0]);
    // Refused because an open is still running, and not queued for later. Cy's request is
    // therefore still on the graph at the end.
    runner->OpenOneGift(runner->UniqueGifts()[1]);  // blocked while the first runs
    ASSERT_TRUE(StepUntil([&] { return runner->GiftOpenInProgress.Value() == 0; }));
    // Bo had three requests, yet success is reported once, since the deletes of one sender count
    // as a single open.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(runner->NumUnopenedGifts.Value(), 1);
    EXPECT_EQ(runner->UniqueGifts()[0].FromId, "202");
    const auto left = graph.RequestsOf(kAnn);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, "12_100");
    Advance(0.1);
    EXPECT_EQ(rewards->RewardActions.size(), 1u);
    EXPECT_EQ(giftPopups, 1);
}

struct DeleteFaultCase {
    const char* name;
    Fault fault;
};

const DeleteFaultCase kDeleteFaults[] = {
    {"GraphError", {FaultKind::ErrorAnswer}},
    {"HttpError", {FaultKind::HttpError, 503}},
    {"MalformedAnswer", {FaultKind::Malformed}},
    {"HeldPastTheTimeOut", {FaultKind::Hold}},
};

class FacebookDeleteFaultTest : public FacebookGiftTest,
                                public ::testing::WithParamInterface<DeleteFaultCase> {};

TEST_P(FacebookDeleteFaultTest, OneFailingDeleteFailsTheSendersOpenAndTheCounterReturnsToZero) {
    LogInWithGifts();
    int failures = 0;
    watching.Add(runner->GiftConsumeFailed.Subscribe([&](const FacebookGift&) { ++failures; }));
    // Just one of Bo's three deletes fails and the other two go through. That is enough to
    // withhold the reward, as an open succeeds only if all of its deletes do.
    graph.Script(Route::Delete, GetParam().fault, 1);
    runner->OpenOneGift(runner->UniqueGifts()[0]);  // Bo: the first of three deletes fails
    ASSERT_TRUE(StepUntil([&] { return runner->GiftOpenInProgress.Value() == 0; }, 8000ms));
    graph.ReleaseHeld();
    Advance(0.1);
    EXPECT_EQ(failures, 1);
    // A failed open leaves the local list as it was, so Bo is still shown beside Cy. The block is
    // lifted all the same, so the player can try again.
    EXPECT_EQ(runner->NumUnopenedGifts.Value(), 2);
    EXPECT_EQ(runner->UniqueGifts()[0].FromId, "201");
    EXPECT_TRUE(rewards->RewardActions.empty());
    EXPECT_FALSE(runner->GiftOpenBlocked.Value());
    EXPECT_EQ(giftPopups, 1);  // the batch ended: the popup shows what the list holds
    // The deletes that did succeed are gone at the next fetch.
    EXPECT_EQ(graph.RequestsOf(kAnn).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Faults, FacebookDeleteFaultTest, ::testing::ValuesIn(kDeleteFaults),
                         [](const ::testing::TestParamInfo<DeleteFaultCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FacebookGiftTest, AnOpenAnsweredAfterALogoutPaysOnceAndAfterTheSceneWentNothing) {
    LogInWithGifts();
    // One late answer for each of Bo's three deletes. They stay open until released, which gives
    // the logout time to happen in between.
    graph.Script(Route::Delete, Fault{FaultKind::Late}, 3);
    const std::int32_t gems = Gems();
    const std::int32_t keys = Keys();
    runner->OpenOneGift(runner->UniqueGifts()[0]);  // Bo's three, answered only once released
    Advance(0.2);
    runner->Logout();
    // The logout empties the list at once, but the open already under way is not given up: its
    // counter still runs down and its reward is still paid.
    EXPECT_EQ(runner->NumUnopenedGifts.Value(), 0);
    graph.ReleaseHeld();
    ASSERT_TRUE(StepUntil([&] { return runner->GiftOpenInProgress.Value() == 0; }, 8000ms));
    Advance(0.1);
    ASSERT_EQ(rewards->RewardActions.size(), 1u);
    EXPECT_EQ(*rewards->RewardActions[0]->FriendId, "201");
    EXPECT_EQ(giftPopups, 1);
    // The reward may be gems or keys, so the sum of both is compared. Whichever was drawn, the sum
    // changes.
    EXPECT_NE(Gems() + Keys(), gems + keys);

    // Logged in again, Cy's open is answered after the scene went: nothing is granted.
    LogIn();
    // One sender is left, because Bo's requests were deleted on the graph before the logout.
    ASSERT_TRUE(StepUntil([this] { return runner->NumUnopenedGifts.Value() == 1; }));
    graph.Script(Route::Delete, Fault{FaultKind::Late}, 1);
    const std::int32_t gemsBefore = Gems();
    const std::int32_t keysBefore = Keys();
    runner->OpenAllGifts();
    Advance(0.2);
    // From here on the runner and reward pointers are stale, so the checks use the graph, the save
    // record and the popup counter.
    SingletonManager::ReleaseAll();
    graph.ReleaseHeld();
    // Waits until Cy's request is gone from the graph. The delete did take effect, and the
    // unchanged gems and keys then show that its answer reached no one who would pay.
    ASSERT_TRUE(StepUntil([&] { return graph.RequestsOf(kAnn).empty(); }));
    Advance(1.0);
    EXPECT_EQ(Gems(), gemsBefore);
    EXPECT_EQ(Keys(), keysBefore);
    EXPECT_EQ(giftPopups, 1);
}

// --- sending -----------------------------------------------------------------------------

TEST_F(FacebookRunnerTest, AFriendGiftedAtTIsGiftableFromTPlusTheCooldownAndNotATickBefore) {
    Build();
    Record().FBId.Value(kAnn);
    // Read once, and no frame is stepped before the checks. The case one tick short of the
    // cooldown depends on the server time standing still in between.
    const std::int64_t now = ServerTimeService::NowTicks();
    const std::int64_t cooldown = std::int64_t{86400} * kSecond;
    struct Case {
        const char* name;
        FBPlayer player;
        bool giftable;
    };
    // A friend is giftable once the time since the gift is at least the cooldown. With the stamp
    // at now minus the cooldown the difference is exactly enough; one tick later it is one short.
    // For INT64_MAX, adding the cooldown to the stamp would overflow, and the answer must still be
    // no.
    const std::vector<Case> cases = {
        {"never gifted", FBPlayer("201", "Bo", true, false, 0, 0), true},
        {"T + 86,399 s", FBPlayer("201", "Bo", true, false, 0, now - cooldown + kSecond), false},
        {"a tick before", FBPlayer("201", "Bo", true, false, 0, now - cooldown + 1), false},
        {"T + 86,400 s", FBPlayer("201", "Bo", true, false, 0, now - cooldown), true},
        {"a time stamp at the end of time", FBPlayer("201", "Bo", true, false, 0, INT64_MAX),
         false},
        {"the own record", FBPlayer(kAnn, "Ann", true, false, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FacebookRunner::CanGiftPlayer(c.player), c.giftable);
    }
    // The own record never makes sending available.
    Cache(kAnn, "Ann");
    // Pushed by hand, as the record was added after Build and the runner works out its
    // availability on such events. With the player's own record as the sole one there is no friend
    // left to gift, so all count as gifted.
    runner->GiftsFetched.OnNext(true);
    EXPECT_FALSE(runner->GiftSendAvailable.Value());
    EXPECT_TRUE(runner->AreAllPlayersGifted());
}

TEST_F(FacebookRunnerTest, SendAllAddressesTheFirst25GiftableFriendsInTheirOrder) {
    InitSocial();
    Record().FBId.Value(kAnn);
    Cache(kAnn, "Ann");
    const std::int64_t now = ServerTimeService::NowTicks();
    // Gifted this very moment, so still in its cooldown. It stands ahead of the others in the list
    // and must be passed over without using up one of the 25 places.
    Cache("300", "Gifted lately", now);
    std::vector<std::string> giftable;
    for (int i = 0; i < 30; ++i) {
        const std::string id = std::to_string(401 + i);
        Cache(id, "Friend " + id);
        giftable.push_back(id);
    }
    Build();
    EXPECT_TRUE(runner->GiftSendAvailable.Value());
    int failures = 0;
    watching.Add(runner->GiftSendingFailed.Subscribe([&](const std::string&) { ++failures; }));
    runner->GiftAllPlayers("A gift", "Gifts");
    // Thirty friends are giftable and the dialog takes 25. The counter rises by recipients, not by
    // dialogs.
    EXPECT_EQ(runner->GiftSendInProgress.Value(), 25);
    EXPECT_TRUE(runner->GiftSendBlocked.Value());
    // 430 is the last of the thirty and was not part of the first send, so the refusal comes from
    // the running send and not from a cooldown.
    runner->GiftPlayer("430", "m", "t");  // blocked
    ASSERT_EQ(sdk.AppRequests().size(), 1u);
    const auto& dialog = sdk.AppRequests()[0];
    EXPECT_EQ(dialog.To, std::vector<std::string>(giftable.begin(), giftable.begin() + 25));
    EXPECT_EQ(dialog.ActionType, "send");
    EXPECT_EQ(dialog.ObjectId, GameSettings::Instance().FacebookOGObjectId);
    EXPECT_EQ(dialog.Data, "DefaultGiftData");
    EXPECT_EQ(dialog.Message, "A gift");
    EXPECT_EQ(dialog.Title, "Gifts");
    ASSERT_TRUE(sdk.AnswerAppRequest(Dialog::Sent(dialog.To)));
    ASSERT_TRUE(StepUntil([&] { return runner->GiftSendInProgress.Value() == 0; }));
    EXPECT_EQ(failures, 0);
    const std::int64_t sent = ServerTimeService::NowTicks();
    for (int i = 0; i < 30; ++i) {
        const FBPlayer& player = *Social().FBPlayers.Find(giftable[static_cast<std::size_t>(i)]);
        // The 25 addressed friends, 401 to 425, carry the time of the answer, and 426 to 430 are
        // untouched. Those five keep sending available.
        EXPECT_EQ(player.GiftTimeStamp, i < 25 ? sent : 0) << player.Id;
        EXPECT_EQ(FacebookRunner::CanGiftPlayer(player), i >= 25) << player.Id;
    }
    EXPECT_TRUE(runner->GiftSendAvailable.Value());

    // The gift times reach the friend cache at the next save.
    SaveLoad::Instance().SetAfterSaveHook([] { Social().SaveFBData(); });
    SaveLoad::Instance().Save(Record(), "test");
    SaveLoad::Instance().SetAfterSaveHook({});
    app::FileWriter::Instance().Flush();
    const auto cached =
        FacebookDataHandler::ReadPlayers(app::Files::Read(FacebookDataHandler::PathOfFile()));
    EXPECT_EQ(cached.Find("401")->GiftTimeStamp, sent);
}

TEST_F(FacebookRunnerTest, EveryRecipientIsAnsweredOnceWhateverTheDialogSays) {
    InitSocial();
    Record().FBId.Value(kAnn);
    Cache("201", "Bo");
    Cache("202", "Cy");
    Build();
    struct Case {
        const char* name;
        Dialog answer;
        bool sent;
    };
    const std::vector<Case> cases = {
        {"sent", Dialog::Sent({"201"}), true},
        {"cancelled", Dialog::Cancelled(), false},
        {"failed", Dialog::Failed("no network"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sent case stamps the time, so it is reset for each pass. Otherwise the cancelled and
        // failed cases would start with an old stamp and the last check could not tell who set it.
        Social().FBPlayers.Find("201")->GiftTimeStamp = 0;
        int successes = 0;
        int failures = 0;
        rx::CompositeDisposable watch;
        watch.Add(runner->GiftSendingSuccess.Subscribe([&](const std::string&) { ++successes; }));
        watch.Add(runner->GiftSendingFailed.Subscribe([&](const std::string&) { ++failures; }));
        runner->GiftPlayer("201", "m", "t");
        ASSERT_TRUE(sdk.AnswerAppRequest(c.answer));
        ASSERT_TRUE(StepUntil([&] { return runner->GiftSendInProgress.Value() == 0; }));
        watch.Dispose();
        EXPECT_EQ(successes, c.sent ? 1 : 0);
        // A cancelled dialog names no recipients, so the failure has to be reported for the one
        // who was asked for. The counter can then come back to 0.
        EXPECT_EQ(failures, c.sent ? 0 : 1);
        EXPECT_EQ(Social().FBPlayers.Find("201")->GiftTimeStamp != 0, c.sent);
    }
    // A recipient gone from the records meanwhile is still answered, without a time stamp.
    int successes = 0;
    watching.Add(runner->GiftSendingSuccess.Subscribe([&](const std::string&) { ++successes; }));
    runner->GiftPlayer("202", "m", "t");
    // Taken away while the dialog is open. The answer must cope with a missing record and still
    // report success and bring the counter down, or sending would stay blocked.
    Social().FBPlayers.Remove("202");
    ASSERT_TRUE(sdk.AnswerAppRequest(Dialog::Sent({"202"})));
    ASSERT_TRUE(StepUntil([&] { return runner->GiftSendInProgress.Value() == 0; }));
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(runner->GiftSendBlocked.Value());
}

TEST_F(FacebookGiftTest, AGiftBackWhileASendAllRunsGoesOutAndBothAreCounted) {
    LogInWithGifts();
    // Opening Bo's gift is what puts Bo in line for a gift back. Cy's is left unopened, so the
    // gift back goes to Bo alone.
    runner->OpenOneGift(runner->UniqueGifts()[0]);  // Bo
    ASSERT_TRUE(StepUntil([&] { return runner->GiftOpenInProgress.Value() == 0; }));
    runner->GiftAllPlayers("m", "t");  // Bo and Cy
    EXPECT_EQ(runner->GiftSendInProgress.Value(), 2);
    runner->GiftBackPlayers("m", "t");  // Bo again, not blocked
    // Two from the send to all and one more from the gift back. The counter adds up across
    // dialogs, so the first to finish must not set it to 0 while the other is open.
    EXPECT_EQ(runner->GiftSendInProgress.Value(), 3);
    EXPECT_EQ(sdk.AppRequests().back().To, std::vector<std::string>{"201"});
    runner->GiftBackPlayers("m", "t");  // the queue is empty now
    // The queue was used up by the first gift back, so the second opens no dialog and just two are
    // waiting.
    EXPECT_EQ(sdk.OpenAppRequests(), 2u);
    ASSERT_TRUE(sdk.AnswerAppRequest(Dialog::Sent({"201", "202"})));
    ASSERT_TRUE(sdk.AnswerAppRequest(Dialog::Cancelled()));
    ASSERT_TRUE(StepUntil([&] { return runner->GiftSendInProgress.Value() == 0; }));
}

TEST_F(FacebookGiftTest, EachReturnToTheForegroundFetchesTheRequestsWhileLoggedIn) {
    LogInWithGifts();
    const std::size_t before = GraphCallsTo("/me/apprequests");
    app::Application::Instance().NotifyPause(true);
    app::Application::Instance().NotifyPause(false);
    // Checked without stepping a frame, so the fetch starts within the pause notice itself. After
    // the logout the same pair of notices must leave the count alone.
    EXPECT_EQ(GraphCallsTo("/me/apprequests"), before + 1);
    runner->Logout();
    app::Application::Instance().NotifyPause(true);
    app::Application::Instance().NotifyPause(false);
    EXPECT_EQ(GraphCallsTo("/me/apprequests"), before + 1);
}

// --- hostile ids ---------------------------------------------------------------------------

TEST_F(FacebookRunnerTest, HostileIdsNeverNameAFileOrAGraphPath) {
    // Each entry misses the accepted form in some way. A plain id is 1 to 32 ASCII digits, so 33
    // sevens are one too many, and signs, spaces, dots, slashes and query characters are out.
    // "me2" and "ME" come close to the one word allowed in a graph path, and the underscore
    // entries come close to a request id.
    const std::vector<std::string> hostile = {
        "../201",
        "201/../../etc",
        "..",
        "",
        " 201",
        "201\n",
        "20\x01",
        "me2",
        "ME",
        "\xef\xbc\x92\xef\xbc\x90\xef\xbc\x91",  // full-width digits
        std::string(33, '7'),
        "-201",
        "2.01",
        "201.png",
        "C:\\201",
        "201?access_token=x",
        "201#x",
        "%2e%2e%2f201",
        "201_",
        "_201",
        "1_2_3",
        "\xe2\x80\xae"
        "102"};
    // The friends list, the invite dialog and the gift requests all carry them; the cache file
    // does too.
    std::string requests;
    int n = 0;
    for (const std::string& id : hostile) {
        graph.AddUser({id, "Hostile", true, true, std::nullopt, {}});
        graph.AddFriend(kAnn, id);
        // Each hostile text is used twice: once as a request's own id with a good sender, and once
        // as the sender of a request with a good id, such as 50_100. That way each of the two
        // fields is tested by itself.
        graph.AddRequest(kAnn, {id, "201"});
        graph.AddRequest(kAnn, {std::to_string(50 + n++) + "_100", id});
    }
    graph.AddFriend(kAnn, "201");
    {
        // Written before InitSocial, which reads the friend cache. The empty list checked right
        // after it shows that the records were dropped on reading and not merely hidden later.
        io::Json players = io::Json::Object();
        for (const std::string& id : hostile) {
            io::Json record = io::Json::Object();
            record.Add("Id", io::Json::String(id));
            players.Add(id, std::move(record));
        }
        io::Json file = io::Json::Object();
        file.Add("FBPlayers", std::move(players));
        app::Files::WriteAtomic(FacebookDataHandler::PathOfFile(), file.Write());
    }
    InitSocial();
    EXPECT_TRUE(Social().FBPlayers.empty());
    Build();
    LogInAndLoadProfile();
    // 201 was added to the friends last, behind all the hostile ids. Its record shows that those
    // were skipped and did not stop the chain.
    ASSERT_TRUE(StepUntil([] { return Social().FBPlayers.contains("201"); }));
    sdk.AnswerNextAppRequest(Dialog::Sent(hostile));
    runner->SendAppRequestFriendSelector("m", "t");
    // Calls the service below the runner with the same ids, so that its own checks are tested and
    // not just the filtering done before it.
    for (const std::string& id : hostile) Social().LoadFriendAPI(id, [](FBPlayer) {});
    runner->OpenAllGifts();
    for (const std::string& id : hostile) {
        runner->GiftPlayer(id, "m", "t");
        Social().ConsumeGift(id, [](const GraphResult&) {});
    }
    ASSERT_TRUE(StepUntil([this] { return runner->GiftOpenInProgress.Value() == 0; }));
    Advance(3.0);

    // Restates the accepted form independently of the code under test. The text is split at its
    // first underscore when a request id is allowed: "50_100" gives two runs of digits and passes,
    // while "1_2_3" leaves "2_3" as the second run and fails.
    const auto plainId = [](const std::string& text, bool request) {
        const std::size_t underscore = text.find('_');
        const auto digits = [](std::string_view run) {
            return !run.empty() && run.size() <= 32 &&
                   std::all_of(run.begin(), run.end(),
                               [](char ch) { return ch >= '0' && ch <= '9'; });
        };
        if (request && underscore != std::string::npos) {
            return digits(std::string_view(text).substr(0, underscore)) &&
                   digits(std::string_view(text).substr(underscore + 1));
        }
        return text == "me" || digits(text);
    };
    // Files: the save, its backup, the friend cache and pictures named by plain ids, nothing in
    // a sub-folder. The writer thread's files are in place first (no temporary one left).
    ASSERT_TRUE(app::FileWriter::Instance().Flush());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_data.Path())) {
        // Every entry must sit directly in the data folder. An id with a separator in it would
        // show up here as a sub-folder or a file below one.
        ASSERT_EQ(entry.path().parent_path(), m_data.Path()) << entry.path();
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".png")) {
            EXPECT_TRUE(plainId(name.substr(0, name.size() - 4), false)) << name;
        } else {
            EXPECT_TRUE(name == "fbData.idl" || name == "saveGame.idl" ||
                        name == "saveGameBak.idl" || name == "quillmerecustominfo.txt")
                << name;
        }
    }
    // Graph paths: the profile, the requests, a plain id, a plain request id, or a picture.
    for (const auto& request : graph.Requests()) {
        const std::string& path = request.path;
        // The leading slash is cut off before the id is checked, and the form with an underscore
        // is let through for DELETE alone, as that is how gift requests are consumed.
        const bool known = path == "/me" || path == "/me/apprequests" ||
                           path.starts_with("/pictures/") ||
                           (path.size() > 1 && plainId(path.substr(1), request.method == "DELETE"));
        EXPECT_TRUE(known) << request.method << " " << path;
    }
    for (const auto& dialog : sdk.AppRequests()) {
        for (const std::string& id : dialog.To) EXPECT_TRUE(plainId(id, false)) << id;
    }
    EXPECT_TRUE(Social().FBPlayers.contains("201"));
    // The friend records are checked last, after the cache, the graph, the invite dialog and the
    // gifts have all had their chance to bring in a bad id.
    for (const auto& [id, player] : Social().FBPlayers) EXPECT_TRUE(plainId(id, false)) << id;
}

}  // namespace
}  // namespace delve
