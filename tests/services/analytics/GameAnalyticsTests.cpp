// The analytics layer: every pushed record becomes one named event with its own parameters, the
// record's fields and the attached sources become their events and user properties, nothing
// pushed before the start is reported, and a detached source reports nothing more.
#include "services/analytics/GameAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/sceneflow/SceneLoader.h"
#include "platform/app/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/rx/Subject.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/FortunePodResult.h"
#include "services/xpromo/XPromoPlugin.h"
#include "services/analytics/AnalyticsText.h"
#include "state/enums/TournamentTier.h"
#include "state/record/PlayerData.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

using Parameters = sdk::Analytics::Parameters;

// The tests push records into the layer's subjects or change fields of the player record, then
// read the resulting events and user properties from the recorder `analytics`. Nothing is reported
// until the layer is started, either by StartAnalytics() or by InitializeGameAnalytics(), so
// values set before that serve as the starting state. Tests that call SetGlobalParameters(nullptr)
// first see the fourteen global parameters on each event; those that use StartAnalytics() compare
// the own parameters alone.
class GameAnalyticsTest : public testing::EconomyTest {
protected:
    GameAnalyticsTest() {
        Data().PlayerId = "player-1";
        Data().LifetimeAllOpenedChests.Value(3);
        Data().LifetimeKeys.Value(12);
        // Five billion does not fit in 32 bits, so a narrowed total would show in the
        // "Lifetime_Berries" text. This total and the two above come back in the chest, key and
        // berry events.
        Data().LifetimeBerries.Value(5000000000LL);
    }
    static GameAnalytics& Layer() { return GameAnalytics::Instance(); }
    // The names of the events sent, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.Events()) names.push_back(event.name);
        return names;
    }
    // How often a user property was set, 0 when never.
    int Sets(const std::string& name) const {
        const auto found = analytics.UserProperties().find(name);
        return found == analytics.UserProperties().end() ? 0 : found->second.sets;
    }
    std::string Property(const std::string& name) const {
        // at() throws for a property that was never set, so the test fails there instead of
        // comparing an empty text.
        return analytics.UserProperties().at(name).value;
    }
};

TEST_F(GameAnalyticsTest, EachPushedRecordIsOneEventWithItsOwnParameters) {
    struct Case {
        // A function, because the list of cases is built before the start; the record must be
        // pushed only after the start and after the recorder is cleared.
        std::function<void()> push;
        std::string event;
        Parameters parameters;
    };
    // Some events hold more than the pushed record: the chest, key and berry events add a lifetime
    // total from the player record, and the boss and tournament events add a chunk although only a
    // bool is pushed.
    const std::vector<Case> cases = {
        {[] { Layer().GemTransactions.OnNext(GemTransaction(0, "addFunds", "chest", "rewards", 7)); },
         "Gem_Transaction",
         {{"Amount", "0"}, {"Transaction", "addFunds"}, {"Reason", "chest"}, {"Type", "rewards"},
          {"Current_Chunk", "7"}}},
        {[] { Layer().GemTransactions.OnNext(GemTransaction(-5, "spendFunds", "skip", "level", 40)); },
         "Gem_Transaction",
         {{"Amount", "-5"}, {"Transaction", "spendFunds"}, {"Reason", "skip"}, {"Type", "level"},
          {"Current_Chunk", "40"}}},
        {[] {
             Layer().ChestTransactions.OnNext(ChestTransaction(2, "addGoldChest", "shop"));
         },
         "Chest_Transaction",
         {{"Amount", "2"}, {"Transaction", "addGoldChest"}, {"Reason", "shop"},
          {"Lifetime_Opened_Chests", "3"}}},
        {[] { Layer().KeyTransactions.OnNext(KeyTransaction(1, "swipe")); },
         "Key_Added",
         {{"Amount", "1"}, {"Reason", "swipe"}, {"Lifetime_Keys", "12"}}},
        {[] { Layer().BerryTransaction.OnNext(BerryTransaction(3, 2, "gift")); },
         "Berry_Added",
         {{"Amount", "3"}, {"HeroIndex", "2"}, {"Reason", "gift"},
          {"Lifetime_Berries", "5000000000"}}},
        {[] { Layer().PopupDecisions.OnNext(PopupDecision("TapBoost", "buy")); },
         "Popup_Decision",
         {{"Popup", "TapBoost"}, {"Decision", "buy"}}},
        {[] {
             // This result is pushed into a subject of the service, and the promotion action below
             // into one of the plugin. The layer's start has to follow those as well as its own
             // subjects.
             AnalyticsService::Instance().FortunePodsResult.OnNext(FortunePodResult(false, 2, 4));
         },
         "Fortune_Pod_Result",
         {{"ClaimedRewards", "False"}, {"Fails", "2"}, {"Level", "4"}}},
        {[] { XPromoPlugin::XPromoActions().OnNext(XPromoAction("OpenURL", "https://a.test")); },
         "X_Promo_Action",
         {{"ActionType", "OpenURL"}, {"Target", "https://a.test"}}},
        {[] { Layer().ObjectTapped.OnNext("Chest"); }, "Object_Tapped", {{"Object_Tapped", "Chest"}}},
        {[] { Layer().GoalCompleted.OnNext({"goal_7"}); }, "Achievement_Completed",
         {{"Goal_ID", "goal_7"}}},
        {[] { Layer().NewBundle.OnNext(IAPProductEnum::bundle3); }, "Offer_Given",
         {{"Offer", "bundle3"}}},
        {[] { Layer().GearUpgraded.OnNext({5, 11}); }, "Gear_Upgrade",
         {{"GearLevel", "5"}, {"GearID", "11"}}},
        {[] { Layer().BossBattleResult.OnNext(false); }, "BossBattleResult",
         {{"Result", "False"}, {"Current_Chunk", "0"}}},
        {[] { Layer().TournamentEvent.OnNext(true); }, "TournamentStarted",
         {{"Current_Chunk", "0"}}},
    };
    StartAnalytics();
    for (const Case& c : cases) {
        // Removes the events sent by the start, and later those of the case before, so that
        // exactly one event may remain after the push.
        analytics.Clear();
        c.push();
        ASSERT_EQ(analytics.Events().size(), 1u) << c.event;
        EXPECT_EQ(analytics.Events()[0].name, c.event);
        EXPECT_EQ(analytics.Events()[0].parameters, c.parameters) << c.event;
    }
}

TEST_F(GameAnalyticsTest, RecordsPushedBeforeTheStartAreDroppedAndTheStartSendsTheSession) {
    // A subject does not keep values for later subscribers, so a record pushed before the layer
    // has subscribed is lost, not queued.
    Layer().GemTransactions.OnNext(GemTransaction(5, "addFunds", "early", "x", 0));
    Data().BlocksCollected[0].Value(11);
    // Three billion is beyond a signed 32-bit number, so the balance text also checks that the
    // count is kept wide.
    Data().BlocksCollected[6].Value(3000000000LL);
    Data().LifetimeBlocksDestroyed[1].Value(4);
    // Two kinds of block are filled so that the event has to add them up: 4 + 5 = 9.
    Data().LifetimeBlocksDestroyed[2].Value(5);
    Data().LastSavedBy = "device-a";
    EXPECT_TRUE(analytics.Events().empty());

    AnalyticsService::Instance().SetGlobalParameters(nullptr);
    Layer().InitializeGameAnalytics();
    ASSERT_EQ(Names(), (std::vector<std::string>{"Session_Started", "Session_Balance"}));
    const auto& started = analytics.Events()[0];
    EXPECT_EQ(started.Parameter("LastSavedBy"), "device-a");
    EXPECT_EQ(started.Parameter("HoursSinceLastSession"), "0");
    EXPECT_EQ(started.Parameter("Lifetime_BlocksDestroyed"), "9");
    EXPECT_EQ(started.parameters.size(), 3u + 14u) << "its own three, then the global ones";
    const auto& balance = analytics.Events()[1];
    // The position in the balance is the block's index in the record: 0 is "Material_Grass" and 6
    // is "Material_Jelly".
    EXPECT_EQ(balance.parameters[0], (std::pair<std::string, std::string>{"Material_Grass", "11"}));
    EXPECT_EQ(balance.parameters[6],
              (std::pair<std::string, std::string>{"Material_Jelly", "3000000000"}));
    EXPECT_EQ(analytics.UserId(), "player-1");

    Layer().InitializeGameAnalytics();  // a second start does nothing
    EXPECT_EQ(analytics.Events().size(), 2u);
    // Raised from its current value, because a reactive property only notifies when the value
    // differs.
    Data().SessionNumber.Value(Data().SessionNumber.Value() + 1);
    // The recorder was not cleared, so the first pair is from the start and the second from the
    // new session. A second subscription made by the repeated start would add yet another pair.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Session_Started", "Session_Balance",
                                                 "Session_Started", "Session_Balance"}));
}

TEST_F(GameAnalyticsTest, RecordFieldsReportOnlyTheirChangesAfterTheStart) {
    // These two are the starting values. They are in place when the layer subscribes and must not
    // be reported as new.
    Data().LifetimeChunk.Value(30);
    Data().LifetimeCoins.Value(BigDouble(500.0));
    StartAnalytics();
    Data().LifetimeChunk.Value(31);
    Data().LifetimeCreatures.Value(2);
    // 500 and 900 are 5e2 and 9e2, both with exponent 2; 1200 is 1.2e3 and moves it to 3. So six
    // writes after the start give five events.
    Data().LifetimeCoins.Value(BigDouble(900.0));   // same exponent: nothing
    Data().LifetimeCoins.Value(BigDouble(1200.0));  // a new digit
    Data().HasReviewed.Value(true);
    Data().Trophies.Value(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"New_Max_Chunk", "New_Max_Companions",
                                                 "New_LTE_Digit", "fb_mobile_rate",
                                                 "TournamentReward"}));
    EXPECT_EQ(analytics.EventsNamed("New_Max_Chunk")[0].parameters, Parameters{});
    EXPECT_EQ(analytics.EventsNamed("fb_mobile_rate")[0].Parameter("fb_max_rating_value"), "5");
    // The expected text goes through the same conversion as the service's, so this checks which
    // tier is sent but not how its name is spelled.
    EXPECT_EQ(analytics.EventsNamed("TournamentReward")[0].Parameter("RewardType"),
              AnalyticsText::Of(static_cast<TournamentTier>(2)));
}

TEST_F(GameAnalyticsTest, ATutorialStepIsSentTwiceTheSecondCopyWithoutGlobalParameters) {
    GameAnalytics::Readers readers;
    readers.TutorialGoalId = [](int index) -> std::optional<std::string> {
        // The id contains the index it was asked for, so the event shows which step the layer
        // looked up.
        return "tutorial_" + std::to_string(index);
    };
    Layer().SetReaders(std::move(readers));
    AnalyticsService::Instance().SetGlobalParameters(nullptr);
    Layer().InitializeGameAnalytics();
    analytics.Clear();
    // The record holds the step now reached, and the event names the one just finished: 3 - 1 = 2.
    Data().TutorialStep.Value(3);
    const auto sent = analytics.EventsNamed("FTUE_Stage_Done");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.size(), 2u + 14u);
    EXPECT_EQ(sent[0].Parameter("FTUE_Stage"), "tutorial_2");
    EXPECT_EQ(sent[0].Parameter("FTUE_Stage_ID"), "2");
    // The second copy arrives in a separate list of the recorder, so it does not count among the
    // named events above.
    ASSERT_EQ(analytics.EngineEvents().size(), 1u);
    EXPECT_EQ(analytics.EngineEvents()[0].name, "FTUE_Stage_Done");
    EXPECT_EQ(analytics.EngineEvents()[0].parameters,
              (Parameters{{"FTUE_Stage", "tutorial_2"}, {"FTUE_Stage_ID", "2"}}));
}

TEST_F(GameAnalyticsTest, APrestigeStartSendsTheBackpackTimesTheConversionBonus) {
    GameAnalytics::Readers readers;
    readers.CombinedBonus = [](BonusTypeEnum kind) {
        // Only grass has a bonus other than 1, so one material shows the multiplication and the
        // others show that its bonus is not applied to them.
        return kind == BonusTypeEnum::ConvertGrass ? 1.5 : 1.0;
    };
    Layer().SetReaders(std::move(readers));
    StartAnalytics();
    // Expected below: 3 × 1.5 = 4.5 for grass and 7 × 1.0 = 7 for metal, which is index 4 of the
    // backpack.
    Data().BlocksInBackpack[0].Value(3);
    Data().BlocksInBackpack[4].Value(7);
    rx::Subject<PrestigeOrder> phases;
    rx::Disposable attached = Layer().PrestigeTriggered.Attach(phases.AsObservable());
    // All three phases are pushed, but only PrestigeStart may send the event.
    phases.OnNext(PrestigeOrder::PrestigeInit);
    phases.OnNext(PrestigeOrder::PrestigeStart);
    phases.OnNext(PrestigeOrder::PrestigePost);
    ASSERT_EQ(Names(), std::vector<std::string>{"Prestige"});
    const auto& prestige = analytics.Events()[0];
    // One parameter for each of the seven materials; an empty one is sent as "0", not left out.
    ASSERT_EQ(prestige.parameters.size(), 7u);
    EXPECT_EQ(prestige.Parameter("Material_Grass"), "4.5");
    EXPECT_EQ(prestige.Parameter("Material_Metal"), "7");
    EXPECT_EQ(prestige.Parameter("Material_Jelly"), "0");

    // A runner of a later scene replaces the first; the released one reports nothing.
    rx::Subject<PrestigeOrder> later;
    rx::Disposable replaced = Layer().PrestigeTriggered.Attach(later.AsObservable());
    // The second Attach has already cut off `phases`, although its handle `attached` has not been
    // disposed.
    phases.OnNext(PrestigeOrder::PrestigeStart);
    EXPECT_EQ(analytics.Events().size(), 1u);
    replaced.Dispose();
    later.OnNext(PrestigeOrder::PrestigeStart);
    EXPECT_EQ(analytics.Events().size(), 1u) << "a source of an ended scene reports nothing";
    attached.Dispose();
}

TEST_F(GameAnalyticsTest, FollowedPropertiesAreSetAtStartAndAtEachDifferentValue) {
    Layer().InitializeGameAnalytics();
    EXPECT_EQ(Property("Music"), "0") << "the layer's own value until a runner attaches one";
    EXPECT_EQ(Property("AR_Editor_Supported"), "False");
    EXPECT_EQ(Sets("Build_Number"), 1);
    EXPECT_EQ(Sets("Games_Installed"), 1);

    rx::ReactiveProperty<float> music{0.5f};
    rx::Disposable attached = Layer().MusicVolume.Attach(music.AsObservable());
    EXPECT_EQ(Property("Music"), "0.5");
    // Once with "0" at the start and once with "0.5", because a reactive property hands its
    // current value to a new subscriber.
    EXPECT_EQ(Sets("Music"), 2);
    music.Value(0.5f);
    rx::Subject<float> pushed;
    // A plain subject has no current value, so attaching it sets nothing. Unlike a property it
    // also passes on equal values, so the two pushes of 0.5 test the layer's own comparison, which
    // has to remember the last value across a change of source.
    rx::Disposable again = Layer().MusicVolume.Attach(pushed.AsObservable());
    pushed.OnNext(0.5f);
    pushed.OnNext(0.5f);
    EXPECT_EQ(Sets("Music"), 2) << "two equal volumes set \"Music\" once";
    pushed.OnNext(0.25f);
    EXPECT_EQ(Property("Music"), "0.25");
    EXPECT_EQ(Sets("Music"), 3);
    again.Dispose();
    pushed.OnNext(1.0f);
    EXPECT_EQ(Sets("Music"), 3) << "a detached source changes nothing";

    Data().DaysRetained.Value(4);
    Data().DaysRetained.Value(4);
    EXPECT_EQ(Property("Days_Retained"), "4");
    // One set from the start and one for the change to 4; writing 4 again adds none.
    EXPECT_EQ(Sets("Days_Retained"), 2);
    attached.Dispose();
}

TEST_F(GameAnalyticsTest, UserPropertiesAreSetWhileTheAnalyticsSwitchIsOffButEventsAreNot) {
    GameSettings::Instance().AnalyticsEnabled = false;
    Layer().InitializeGameAnalytics();
    Layer().GemTransactions.OnNext(GemTransaction(1, "addFunds", "x", "y", 0));
    EXPECT_TRUE(analytics.Events().empty());
    // This change would normally also send the "fb_mobile_rate" event; with the switch off only
    // the user property gets through.
    Data().HasReviewed.Value(true);
    EXPECT_EQ(Property("Has_Reviewed"), "True");
}

}  // namespace
}  // namespace delve

namespace delve {
namespace {

// Adds a running scene and a SceneLoader to the layer's fixture, because the GPU report is a
// delayed one that is tied to the scene. Time passes only by stepping the engine, so the five
// seconds are counted in frames and not waited for.
class GpuPerfTest : public GameAnalyticsTest {
protected:
    GpuPerfTest() {
        // The loader's state belongs to the process, not to the test, so it is reset here and
        // again in the destructor; otherwise one test would start with what another left.
        SceneLoader::ResetProcessStateForTests();
        engine.Scenes().Register("Main", [](engine::Scene&) {});
        engine.Scenes().Register("Other", [](engine::Scene&) {});
        engine.Scenes().LoadScene("Main");
        engine.Step();
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
        StartAnalytics();
    }
    ~GpuPerfTest() override { SceneLoader::ResetProcessStateForTests(); }
    void Seconds(double seconds) {
        // The cast cuts off decimals, so 0.5 is added to round to the nearest frame. With frames
        // of 1/60 s, for example, 4.9 s is 294 frames, but a quotient just below 294 would be cut
        // to 293.
        engine.StepFrames(static_cast<int>(seconds / engine::Engine::kHeadlessFrameSeconds + 0.5));
    }
};

TEST_F(GpuPerfTest, ChunkTwentyTwoSendsTheDevicesFiguresFiveSecondsLaterUnlessTheSceneEnds) {
    app::Application::Instance().SetGraphicsDeviceName("Test GPU");
    Data().MainChunk.Value(GameAnalytics::kGpuPerfChunk);
    // 4.9 s and then 0.2 s more put the checks on both sides of the five seconds, at 4.9 and 5.1.
    Seconds(4.9);
    EXPECT_TRUE(analytics.EventsNamed("GpuPerf").empty());
    Seconds(0.2);
    const auto sent = analytics.EventsNamed("GpuPerf");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Parameter("GPU"), "Test GPU");
    // The frame rate and the detail level depend on the run, so only their presence and form are
    // checked.
    EXPECT_TRUE(sent[0].Parameter("FPS").has_value());
    EXPECT_TRUE(sent[0].Parameter("HighDetail") == "True" ||
                sent[0].Parameter("HighDetail") == "False");

    // Reached again, and the scene is replaced within the five seconds: nothing.
    Data().MainChunk.Value(23);
    // The chunk has to leave the value and come back, because writing the same one again is no
    // change and would not start a new delay.
    Data().MainChunk.Value(GameAnalytics::kGpuPerfChunk);
    Seconds(2);
    engine.Scenes().LoadScene("Other");
    // Together with the two seconds before the switch this is well past the delay, so a report
    // that was still pending would have been sent by now.
    Seconds(6);
    EXPECT_EQ(analytics.EventsNamed("GpuPerf").size(), 1u);

    // Never once the player has prestiged.
    engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
    // Set before the chunk is reached again, with a loader in place, so that the prestige is the
    // reason for the silence.
    Data().LifetimePrestiges.Value(1);
    Data().MainChunk.Value(23);
    Data().MainChunk.Value(GameAnalytics::kGpuPerfChunk);
    Seconds(6);
    // Still the one event from the first part, as the recorder is not cleared in between.
    EXPECT_EQ(analytics.EventsNamed("GpuPerf").size(), 1u);
}

}  // namespace
}  // namespace delve
