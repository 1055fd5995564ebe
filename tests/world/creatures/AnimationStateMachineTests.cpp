/*
 * Drives a state machine and a real skeleton together and checks which state is current, which
 * clip plays and in what order the callbacks run. A request made with SetNextState or QueueState
 * is only taken up by a later Step of the machine, while an overlay started with
 * PlayOverrideAnimOrdered can be read at once. Advancing the engine moves the clips and produces
 * their events and completions, which reach the state callbacks and end up as lines in a shared
 * log. The tests count those lines or compare their positions, so the exact wording built by the
 * fixture matters.
 */
#include "world/creatures/AnimationStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/animation/SkeletonData.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {
namespace {

// Seconds per frame. The frame counts in the tests are worked out from this and the clip durations
// below, so a change to either shifts them all.
constexpr double kDt = 0.1;

// Walk and Idle carry no events, and Level2 is the only Level clip with one. An event logged while
// Walk is the main state can therefore only have come from the overlay.
constexpr const char* kClips = R"({
  "bones": [ {"name": "root"} ],
  "animations": {
    "Idle":   {"duration": 1.0},
    "Walk":   {"duration": 0.5},
    "Attack": {"duration": 0.8, "events": [{"name": "Attack", "time": 0.4}]},
    "Level0": {"duration": 0.3}, "Level1": {"duration": 0.3},
    "Level2": {"duration": 0.3, "events": [{"name": "Attack", "time": 0.1}]},
    "Level3": {"duration": 0.3}
  }
})";

// A machine over a skeleton with three main states and one overlay state; every callback
// writes what it saw into the log.
class AnimationStateMachineTest : public ::testing::Test {
protected:
    // Indexes passed to Add and SetNextState. The machine is built for 4 states, so 0 to 3 are
    // inside it and the 9 used in the last test is not.
    enum { kIdle = 0, kWalk = 1, kAttack = 2, kLevels = 3 };

    AnimationStateMachineTest() {
        engine::GameObject& o = engine::GameObject::Create("creature");
        // No animation name is given, so track 0 stays empty until the machine enters a state.
        anim = &o.AddComponent<engine::SkeletonAnimation>(
            engine::SkeletonData::Parse(kClips, "clips").data);
        machine = std::make_unique<AnimationStateMachine>(4, *anim);
        machine->Add(State(kIdle, "Idle", true));
        machine->Add(State(kWalk, "Walk", true));
        machine->Add(State(kAttack, "Attack", true));
        AnimState levels = State(kLevels, "Level0", false);
        levels.AnimationNames = {"Level0", "Level1", "Level2", "Level3"};
        machine->Add(std::move(levels));
    }

    // Log lines carry the name passed here, not the clip that is playing. The overlay state is
    // built with "Level0", so its callbacks would log "Level0" even while Level2 plays.
    AnimState State(int index, const char* animation, bool looping) {
        AnimState s(index);
        s.AnimationNames = {animation};
        s.Looping = looping;
        const std::string n = animation;
        s.Enter = [this, n] { log.push_back("enter " + n); };
        s.Exit = [this, n] { log.push_back("exit " + n); };
        s.AnimComplete = [this, n] { log.push_back("complete " + n); };
        s.AnimEvent = [this, n](const std::string& e) { log.push_back(n + " event " + e); };
        return s;
    }

    // One frame as a controller runs it: the machine steps, then the skeleton advances.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The machine steps before time advances, so a clip that completes in one frame is
            // acted on by the machine in the next. The frame counts in the tests allow for that
            // extra frame.
            machine->Step();
            engine.Step(kDt);
        }
    }

    [[nodiscard]] int Count(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }

    // The fixed seed makes random draws repeat from run to run.
    engine::RandomScope random{7};
    engine::Engine engine;
    engine::SkeletonAnimation* anim = nullptr;
    // Members are destroyed in reverse order, so the machine goes before the engine that owns its
    // skeleton.
    std::unique_ptr<AnimationStateMachine> machine;
    std::vector<std::string> log;
};

TEST_F(AnimationStateMachineTest, NothingPlaysBeforeTheFirstStepWhichEntersTheNextState) {
    machine->SetNextState(kWalk);
    EXPECT_EQ(machine->CurrentState(), -1);
    EXPECT_EQ(anim->state().GetCurrent(0), nullptr);
    Frames(1);
    EXPECT_EQ(machine->CurrentState(), kWalk);
    ASSERT_NE(machine->CurrentTrack(), nullptr);
    EXPECT_EQ(machine->CurrentTrack()->animationName(), "Walk");
    EXPECT_EQ(log, (std::vector<std::string>{"enter Walk"}));
}

TEST_F(AnimationStateMachineTest, TheSameStateAgainDoesNotRestartAndOnlyTheLastOfTwoIsEntered) {
    machine->SetNextState(kIdle);
    Frames(1);
    const auto entry = machine->CurrentTrack();
    machine->SetNextState(kIdle);
    Frames(1);
    EXPECT_EQ(machine->CurrentTrack(), entry) << "the state restarted";
    EXPECT_EQ(Count("enter Idle"), 1);

    // Two requests with no step between them: the second replaces the first, so Walk must leave no
    // trace and Idle is left once.
    machine->SetNextState(kWalk);
    machine->SetNextState(kAttack);
    Frames(1);
    EXPECT_EQ(machine->CurrentState(), kAttack);
    EXPECT_EQ(Count("enter Walk"), 0);
    EXPECT_EQ(Count("exit Idle"), 1);
}

TEST_F(AnimationStateMachineTest, AQueuedStateWaitsForTheLoopToCompleteAfterItsCompletionCall) {
    machine->SetNextState(kIdle);
    Frames(1);
    machine->QueueState = kWalk;
    Frames(5);  // half of the one-second loop
    EXPECT_EQ(machine->CurrentState(), kIdle);
    // Idle reaches 1.0 s in the tenth frame and the switch is due in the eleventh; this runs to
    // the twelfth, which leaves one frame for rounding.
    Frames(6);  // the loop completes, the next step switches
    EXPECT_EQ(machine->CurrentState(), kWalk);
    EXPECT_EQ(machine->QueueState, -1);
    const auto complete = std::find(log.begin(), log.end(), "complete Idle");
    const auto enter = std::find(log.begin(), log.end(), "enter Walk");
    ASSERT_NE(complete, log.end());
    ASSERT_NE(enter, log.end());
    EXPECT_LT(complete, enter);
}

TEST_F(AnimationStateMachineTest, SettingTheNextStateCancelsAQueuedOne) {
    machine->SetNextState(kIdle);
    Frames(1);
    // The order matters: the queued state has to be there before SetNextState for the test to show
    // that it is dropped.
    machine->QueueState = kWalk;
    machine->SetNextState(kAttack);
    // 2 s cover two full 0.8 s loops of Attack, so a queued Walk that had survived would have had
    // completions to switch on.
    Frames(20);
    EXPECT_EQ(machine->CurrentState(), kAttack);
    EXPECT_EQ(Count("enter Walk"), 0);
}

TEST_F(AnimationStateMachineTest, ALoopingStateReplaysWithANewEntryAtEveryLoop) {
    machine->SetNextState(kAttack);
    Frames(1);
    const auto first = machine->CurrentTrack();
    Frames(12);  // 1.3 s: the 0.8 s loop completed, the next one is past its event
    EXPECT_NE(machine->CurrentTrack(), first);
    EXPECT_EQ(machine->CurrentTrack()->animationName(), "Attack");
    EXPECT_EQ(Count("complete Attack"), 1);
    // The events fall at 0.4 s and 1.2 s. The second completion would come at 1.6 s, beyond the
    // 1.3 s played, so both counts are exact.
    EXPECT_EQ(Count("Attack event Attack"), 2) << "one event per loop";
}

TEST_F(AnimationStateMachineTest, ANonLoopingMainStateHoldsItsPoseUntilTold) {
    AnimState once = State(kWalk, "Walk", false);
    // Adding a state under an index already in use replaces the looping Walk from the fixture.
    machine->Add(std::move(once));
    machine->SetNextState(kWalk);
    // 2 s are four lengths of the 0.5 s clip, so a state that still looped would have completed
    // more than once.
    Frames(20);
    EXPECT_EQ(machine->CurrentState(), kWalk);
    EXPECT_EQ(Count("complete Walk"), 1);
    EXPECT_EQ(machine->CurrentTrack()->completions(), 1);
}

TEST_F(AnimationStateMachineTest, OrderedOverlayPosesAndHowTheirCompletionEnds) {
    machine->SetNextState(kIdle);
    Frames(1);
    struct Case {
        bool looping;
        bool clearedAfterCompletion;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.looping ? "looping" : "once");
        AnimState levels = State(kLevels, "Level0", c.looping);
        levels.AnimationNames = {"Level0", "Level1", "Level2", "Level3"};
        machine->Add(std::move(levels));
        for (int i = 0; i < 5; ++i) {
            // The second argument picks the clip by position: 2 is "Level2". Five equal results in
            // a row tell this from a random pick, which among four clips would get there once in
            // 1024 tries.
            machine->PlayOverrideAnimOrdered(kLevels, 2);
            EXPECT_EQ(machine->OverrideTrack()->animationName(), "Level2");
        }
        EXPECT_EQ(machine->OverrideState(), kLevels);
        Frames(4);  // past the 0.3 s pose
        if (c.clearedAfterCompletion) {
            EXPECT_EQ(machine->OverrideState(), -1);
            // A finished overlay leaves an empty entry on its track rather than a null one, so the
            // pointer can still be read here.
            EXPECT_TRUE(machine->OverrideTrack()->isEmpty());
        } else {
            EXPECT_EQ(machine->OverrideState(), kLevels);
            EXPECT_EQ(machine->OverrideTrack()->animationName(), "Level2");
        }
        EXPECT_EQ(machine->CurrentState(), kIdle) << "the overlay leaves the main state alone";
    }
    EXPECT_EQ(Count("enter Level0"), 0) << "an overlay does not enter its state";
}

TEST_F(AnimationStateMachineTest, AnOverlayEventReachesTheCurrentMainState) {
    machine->SetNextState(kWalk);
    Frames(1);
    machine->PlayOverrideAnimOrdered(kLevels, 2);
    // 0.2 s take Level2 past its event at 0.1 s but not to its end at 0.3 s.
    Frames(2);
    EXPECT_EQ(Count("Walk event Attack"), 1);
    EXPECT_EQ(Count("Level0 event Attack"), 0);
}

TEST_F(AnimationStateMachineTest, RandomSpeedsStayInsideTheStateRange) {
    AnimState fast = State(kWalk, "Walk", true);
    fast.Speed.Set(1.53f, 1.87f);
    machine->Add(std::move(fast));
    machine->SetNextState(kWalk);
    Frames(1);
    for (int loop = 0; loop < 20; ++loop) {
        const float scale = machine->CurrentTrack()->timeScale;
        EXPECT_GE(scale, 1.53f);
        EXPECT_LE(scale, 1.87f);
        // At these speeds the 0.5 s clip lasts about 0.27 to 0.33 s, so four frames always pass a
        // loop end and the next check reads a newer entry.
        Frames(4);
    }
}

TEST_F(AnimationStateMachineTest, AStateOutsideTheMachineIsDroppedAndAGoneSkeletonIsSafe) {
    machine->Add(State(9, "Idle", true));
    machine->SetNextState(9);
    Frames(1);
    EXPECT_EQ(machine->CurrentState(), 9);
    EXPECT_EQ(anim->state().GetCurrent(0), nullptr) << "nothing plays for a missing state";
    // The raw pointer anim must not be used after this. The machine has to notice the loss by
    // itself: its Step below runs with a state request pending and no skeleton.
    engine::Object::DestroyImmediate(anim->gameObject());
    machine->SetNextState(kIdle);
    machine->Step();
    EXPECT_EQ(machine->Skeleton(), nullptr);
    machine.reset();  // no listener left behind on a gone skeleton
}

}  // namespace
}  // namespace delve
