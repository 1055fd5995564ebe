// The fortune pod played headless through its screens on the shipped tables: entered from "Main",
// its capsules and buttons pressed with a scripted random source, and left back to "Main". The
// balances change exactly by the claimed pot or the paid gems.
#include "scenes/gamble/GambleScene.h"

#include <gtest/gtest.h>

#include <string>

#include "core/registries/GamblingBindingManager.h"
#include "economy/gamble/GamblingAvailableRunner.h"
#include "economy/gamble/GamblingRunner.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/Text.h"
#include "scenes/gamble/GambleSceneSwitch.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/core/sceneflow/SceneFlowTestSupport.h"
#include "tests/support/ScriptedRandom.h"

namespace delve {
namespace {

using engine::GameObject;

// A reward draw of 0.3 picks the gems of the shipped level 0 (5 gems, weights 20 and 25 before).
constexpr float kGems = 0.3f;

// Each test drives the scene from outside. It steps frames, presses buttons by their path in the
// scene, then reads both the texts on screen and the PlayerData record. EnterMain has to come
// before EnterPod, because the pod is reached through a button in "Main".
class GambleSceneTest : public testing::SceneFlowTest {
protected:
    GambleSceneTest() {
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        // Fill comes before the two values below, so they stand over whatever it writes.
        NewGame::Fill(PlayerData::Instance(), 0);
        Data().LifetimeGamblings.Value(1);  // past the first run, whose openings always win
        // The balance checks count from 100 gems: 105 after claiming a pot of 5, 75 after paying
        // 25.
        Data().Gems.Value(100);
        LoadShippedTexts();
    }

    static PlayerData& Data() { return PlayerData::Instance(); }
    // Five gems, as the pot and a capsule write them.
    static std::string FiveGems() { return Said("Reward.AddToGems", {"5"}); }

    // The ASSERT macros need a function that returns void, and a failure there ends this helper
    // only, not the test that called it.
    void EnterMain() {
        StartIn("Initialize");
        ASSERT_TRUE(FinishStartUp());
        ASSERT_EQ(Active(), "Main");
        engine.StepFrames(2);
    }

    // Null means either that the object was not found or that it has no button. FindObject also
    // finds nothing for a hidden object, which the tests use to check visibility.
    ui::Button* ButtonAt(const std::string& path) {
        GameObject* o = engine.FindObject(path);
        return o != nullptr ? o->GetComponent<ui::Button>() : nullptr;
    }

    // False covers two cases, a button that cannot be found and one that refuses the press. A test
    // that cares which it was needs a second check, as EnterPod makes on the hidden capsules.
    bool Press(const std::string& path) {
        ui::Button* button = ButtonAt(path);
        return button != nullptr && button->Press();
    }

    // From "Main" through the pod's button into "TimeMachine", until its capsules show.
    void EnterPod() {
        engine.StepFrames(61);  // the first slow tick samples the wait
        GameObject* enter = engine.FindObject("Canvas/FortunePod/Enter");
        ASSERT_NE(enter, nullptr);
        auto* control = enter->GetComponent<scenes::GambleSceneSwitch>();
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(enter->GetComponent<ui::Button>()->Press());
        EXPECT_TRUE(control->Switching());
        // Pressing the control directly goes past the button, so this shows that the control
        // itself refuses while its switch is under way.
        EXPECT_FALSE(control->Press()) << "one switch per control";
        ASSERT_GT(StepUntil("TimeMachine", 90), 0);
        // The level start hides the capsules from 1 s on and shows them after 3 s.
        engine.StepFrames(90);
        EXPECT_FALSE(Press("Canvas/Screen/CardButtons/Capsule0"));
        EXPECT_EQ(engine.FindObject("Canvas/Screen/CardButtons"), nullptr) << "hidden";
        // The frames are counted from the arrival in "TimeMachine". At 60 frames a second the
        // first 90 are 1.5 s, inside the hidden span, and 90 + 110 = 200 are about 3.3 s, just
        // past its end.
        engine.StepFrames(110);
        ASSERT_NE(GamblingRunner::Instance(), nullptr);
    }

    void Leave() {
        ASSERT_TRUE(Press("Canvas/Screen/Actions/Leave"));
        ASSERT_GT(StepUntil("Main", 90), 0);
        engine.StepFrames(2);
    }

    std::string TextAt(const std::string& path) {
        GameObject* o = engine.FindObject(path);
        return o != nullptr ? o->GetComponent<ui::Text>()->text() : "<none>";
    }

    io::LogCapture capture;
    // The scope refers to this source, so it must be declared after it: members are built in order
    // and destroyed in reverse, which ends the scope while the source still exists.
    testing::ScriptedRandom random;
    engine::RandomScope scope{random};
};

TEST_F(GambleSceneTest, AWonCapsuleIsClaimedOnceAndThePodWaitsForItsCooldown) {
    EnterMain();
    EnterPod();
    EXPECT_EQ(Data().Gambling.Value()->CurrentGamblingLevel.Value(), 0);
    // Entering alone sets the level to 0 and stamps the time, before a capsule is pressed.
    EXPECT_NE(Data().GamblingTimeStamp.Value(), 0);
    // The script must be queued before the press that draws from it. The next test queues the same
    // first eight values but ends with 0.05 instead of 0.9, and gets the fail.
    random.Then({kGems, 0, kGems, 0, kGems, 0, kGems, 0, 0.9f});
    ASSERT_TRUE(Press("Canvas/Screen/CardButtons/Capsule1"));
    engine.Step();
    EXPECT_EQ(TextAt("Canvas/Screen/Pot"), Said("Gamble.Pot", {FiveGems()}));
    EXPECT_EQ(TextAt("Canvas/Screen/CardButtons/Capsule1/Face"), FiveGems());
    // Capsule0 was never pressed; opening one capsule reveals the others too.
    EXPECT_EQ(TextAt("Canvas/Screen/CardButtons/Capsule0/Face"), Said("Gamble.Card.Villain"));
    ASSERT_TRUE(Press("Canvas/Screen/Actions/Claim"));
    // The result is ignored on purpose, since what counts is the balance: 100 + 5 = 105, not 110.
    Press("Canvas/Screen/Actions/Claim");  // a double tap
    EXPECT_EQ(Data().Gems.Value(), 105);

    Leave();
    EXPECT_EQ(Data().Gems.Value(), 105);
    EXPECT_EQ(Data().LifetimeGamblings.Value(), 2);
    // Leaving resets the level to -1 and raises the lifetime count from 1 to 2.
    EXPECT_EQ(Data().Gambling.Value()->CurrentGamblingLevel.Value(), -1);
    // As in EnterPod, the wait is sampled on a slow tick, so the runner is read only after one has
    // passed.
    engine.StepFrames(61);
    const GamblingAvailableRunner* pod = GamblingAvailableRunner::Instance();
    ASSERT_NE(pod, nullptr);
    EXPECT_FALSE(pod->GamblingAvailable.Value());
    GameObject* enter = engine.FindObject("Canvas/FortunePod/Enter");
    ASSERT_NE(enter, nullptr);
    EXPECT_FALSE(enter->GetComponent<ui::Button>()->Press()) << "the cooldown runs";
    EXPECT_FALSE(enter->GetComponent<scenes::GambleSceneSwitch>()->Press());
}

TEST_F(GambleSceneTest, AFailIsPaidInGemsAndLeavingLosesTheUnclaimedPot) {
    EnterMain();
    EnterPod();
    random.Then({kGems, 0, kGems, 0, kGems, 0, kGems, 0, 0.05f});
    ASSERT_TRUE(Press("Canvas/Screen/CardButtons/Capsule2"));
    GameObject* registry = engine.FindObject(GamblingBindingManager::kObjectName);
    ASSERT_NE(registry, nullptr);
    const GamblingBindingManager* r = registry->GetComponent<GamblingBindingManager>();
    ASSERT_TRUE(r->ZeVerezStealPopup);
    EXPECT_TRUE(r->ZeVerezStealPopup->activeSelf());
    // The press may be refused or swallowed, so its result is not checked. What must hold is that
    // the capsule stays locked while the popup is open.
    Press("Canvas/Screen/CardButtons/Capsule0");
    EXPECT_EQ(GamblingRunner::Instance()->CardState(0), GamblingRunner::kLocked);
    engine.Step();
    EXPECT_EQ(TextAt("Canvas/Screen/CardButtons/Capsule0/Face"), Said("Gamble.Card.Locked"));
    ASSERT_TRUE(Press("Canvas/Screen/ZeVerezStealPopup/Buttons/Pay"));
    // The payment costs 25 gems: 100 - 25 = 75. The round then goes on, and another capsule can be
    // opened.
    EXPECT_EQ(Data().Gems.Value(), 75);
    EXPECT_FALSE(r->ZeVerezStealPopup->activeSelf());

    random.Then({kGems, 0, kGems, 0, kGems, 0});
    ASSERT_TRUE(Press("Canvas/Screen/CardButtons/Capsule0"));
    EXPECT_EQ(GamblingRunner::Instance()->CardState(0), GamblingRunner::kWon);
    engine.Step();
    EXPECT_EQ(TextAt("Canvas/Screen/Pot"), Said("Gamble.Pot", {FiveGems()}));

    Leave();
    // The second opening put 5 gems in the pot but nobody claimed them, so the balance stays at 75
    // and does not become 80.
    EXPECT_EQ(Data().Gems.Value(), 75) << "nothing is granted beyond what was claimed";
    EXPECT_EQ(Data().LifetimeGamblings.Value(), 2);
    EXPECT_EQ(Data().Gambling.Value()->CurrentGamblingLevel.Value(), -1);
}

TEST_F(GambleSceneTest, TheBackKeyClosesAPopupFirstThenLeavesThePod) {
    EnterMain();
    EnterPod();
    GameObject* registry = engine.FindObject(GamblingBindingManager::kObjectName);
    ASSERT_NE(registry, nullptr);
    GameObject* gems = registry->GetComponent<GamblingBindingManager>()->NotEnoughGemsOverlay.Get();
    ASSERT_NE(gems, nullptr);
    // The popup is switched on through the registry, with 100 gems still in hand, so the test
    // covers the back key without having to run out of gems first.
    gems->SetActive(true);
    engine.Step();
    EXPECT_EQ(engine.FindObject("Canvas/Screen/Actions"), nullptr) << "a popup waits for its answer";
    ui::EventSystem::current()->ReleaseBackKey();
    engine.StepFrames(2);
    EXPECT_FALSE(gems->activeSelf()) << "the back key closed the popup";
    EXPECT_EQ(Active(), "TimeMachine") << "and did not leave";
    // With no popup open any more, the same key now leaves the pod.
    ui::EventSystem::current()->ReleaseBackKey();
    EXPECT_GT(StepUntil("Main", 90), 0) << "the next one leaves";
}

}  // namespace
}  // namespace delve
