// The camera's moves: the rig really travels one chunk's depth per forward move, however fast
// the moves come; whether it is moving falls 1.5 s after each move; and the scene-level
// triggers of the base camp, the map and the boss fight.
#include "world/camera/CameraMoveRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lifetimes/SingletonManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "world/camera/CameraController.h"

namespace delve {
namespace {

class CameraMoveRunnerTest : public ::testing::Test {
protected:
    // The runner and the rig are bound to the same forward signal, so one call both marks the
    // camera as moving and makes the rig travel. The closing step lets the new objects run a frame
    // before a test acts.
    CameraMoveRunnerTest() {
        m_runner = &CameraMoveRunner::Construct();
        engine::GameObject& rig = engine::GameObject::Create("rig");
        m_animator = &rig.AddComponent<engine::Animator>();
        m_rig = &rig.AddComponent<CameraController>();
        m_clouds = &engine::GameObject::Create("clouds");
        m_clouds->SetActive(false);
        CameraMoveRunner::Inputs inputs;
        inputs.MoveForward = m_moveForward;
        inputs.BaseCampTrigger = m_baseCamp;
        inputs.MapSequence = m_mapSequence;
        inputs.BossBattleActive = m_bossActive;
        inputs.BossBattleResult = m_bossResult;
        // The delay is passed as a function and not as a number, so a test can change the field
        // after the binding.
        inputs.PrestigeBasecampCameraDelay = [this] { return m_baseCampDelay; };
        inputs.CameraAnimator = m_animator;
        inputs.EntryClouds = m_clouds;
        m_runner->Bind(inputs);
        m_rig->Bind(m_moveForward, m_chapterCompleted);
        m_engine.Step();
    }
    // The runner is released in the destructor's body, which runs before the members are
    // destroyed, so the subjects it was bound to still exist.
    ~CameraMoveRunnerTest() override { SingletonManager::ReleaseAll(); }

    // Rounds to whole frames, since a product such as 1.05 * 60 may fall just below 63 and a plain
    // cast would then lose a frame.
    void Run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) m_engine.Step(1.0 / 60.0);
    }
    float RigZ() const { return m_rig->transform().position().z; }
    std::vector<std::string> Triggers() const {
        std::vector<std::string> names;
        for (const auto& call : m_animator->calls())
            if (call.kind == engine::AnimatorCall::Kind::SetTrigger) names.push_back(call.name);
        return names;
    }

    // Declared first, so it is built before the other members and destroyed after them. The
    // constructor's body already needs it to create objects.
    engine::Engine m_engine;
    CameraMoveRunner* m_runner = nullptr;
    engine::Animator* m_animator = nullptr;
    CameraController* m_rig = nullptr;
    engine::GameObject* m_clouds = nullptr;
    rx::Subject<bool> m_moveForward;
    rx::Subject<rx::Unit> m_chapterCompleted;
    rx::ReactiveProperty<bool> m_baseCamp{false};
    rx::ReactiveProperty<bool> m_mapSequence{false};
    rx::ReactiveProperty<bool> m_bossActive{false};
    rx::ReactiveProperty<rx::Unit> m_bossResult{rx::Unit{}};
    float m_baseCampDelay = 0.0f;
};

// 0.75 s is half of the 1.5 s move, so the rig must be strictly between 0 and 30. The total of
// 1.55 s is just past the end, where it must stand at exactly 30 and no longer count as moving.
TEST_F(CameraMoveRunnerTest, AForwardMoveTakesTheRigOneChunkDeeperWithinTheMoveTime) {
    m_moveForward.OnNext(true);
    EXPECT_TRUE(m_runner->IsCameraMoving.Value());
    Run(0.75);
    EXPECT_GT(RigZ(), 0.0f);
    EXPECT_LT(RigZ(), 30.0f);
    Run(0.8);
    EXPECT_EQ(RigZ(), 30.0f);
    EXPECT_FALSE(m_runner->IsCameraMoving.Value());
    EXPECT_EQ(Triggers(), std::vector<std::string>{"Forward"});
}

TEST_F(CameraMoveRunnerTest, MovesInQuickSuccessionAddUpAndTheRigSnapsToWholeUnits) {
    m_moveForward.OnNext(true);
    Run(0.5);
    m_moveForward.OnNext(true);
    Run(1.05);  // 1.55 s after the first move: moving has ended, though the second still plays
    EXPECT_FALSE(m_runner->IsCameraMoving.Value());
    EXPECT_LT(RigZ(), 60.0f);
    // The second move began at 0.5 s and needs until 2.0 s. This brings the time to 3.05 s, when
    // both moves have added up to 60.
    Run(1.5);
    EXPECT_EQ(RigZ(), 60.0f);
    // Two signals in one frame must count as two chunks: 60 + 30 + 30 = 120. Working from the
    // rig's present position instead of its target would lose one.
    m_moveForward.OnNext(true);
    m_moveForward.OnNext(true);  // a chunk cleared at once
    Run(2.0);
    EXPECT_EQ(RigZ(), 120.0f);

    // The rig returns to the origin with no frame stepped. The move after it ends at 30 and not at
    // 150, so the accumulated depth was reset along with the position.
    m_chapterCompleted.OnNext(rx::Unit{});
    EXPECT_EQ(m_rig->transform().position(), engine::Vector3::zero());
    m_rig->OnPrestigeInit();
    m_moveForward.OnNext(true);
    Run(2.0);
    EXPECT_EQ(RigZ(), 30.0f);
}

TEST_F(CameraMoveRunnerTest, WhenAMoveEndsTheRigStandsOnAWholeUnit) {
    m_moveForward.OnNext(true);
    Run(1.0);
    // Removes the running tween, so that nothing but the end of the move can correct the position.
    // At 1.6 s that end has passed, and 29.6 must have become 30.
    engine::Tweens::Kill(m_rig->gameObject());  // a clip that stopped short
    m_rig->transform().SetPosition(engine::Vector3(0.0f, 0.0f, 29.6f));
    Run(0.6);
    EXPECT_EQ(m_rig->transform().position(), engine::Vector3(0.0f, 0.0f, 30.0f));
}

// The first entry would come 1.0 s after its trigger. The newer one at 0.5 s replaces it and is
// due at 1.5 s, so the check at 1.25 s finds only the adventure and the one at 1.75 s finds the
// base camp, once.
TEST_F(CameraMoveRunnerTest, BaseCampWaitsForThePrestigeDelayAndANewerTriggerReplacesIt) {
    m_baseCampDelay = 1.0f;
    m_baseCamp.Value(true);
    Run(0.5);
    m_baseCamp.Value(false);  // leaving at once: the adventure
    m_baseCamp.Value(true);   // and back: this one replaces the pending entry
    Run(0.75);                // 1.25 s after the first trigger
    EXPECT_EQ(Triggers(), std::vector<std::string>{"EnterAdventure"});
    Run(0.5);
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"EnterAdventure", "EnterBasecamp"}));
}

TEST_F(CameraMoveRunnerTest, MapAndBossTransitionsFireTheirTriggers) {
    m_mapSequence.Value(true);
    m_mapSequence.Value(false);
    // The clouds were switched off during setup, so the map sequence must have turned them on.
    EXPECT_TRUE(m_clouds->activeSelf());
    m_bossActive.Value(true);
    m_bossActive.Value(false);  // the end of a fight is told by its result
    // The forced notification is needed because all Unit values are equal and a plain assignment
    // would not signal. The list below holds a single BossExit, so the fight's end and its result
    // do not both fire one.
    m_bossResult.SetValueAndForceNotify(rx::Unit{});
    m_engine.Step();
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"EnterAdventure", "BossEnter", "BossExit"}));
}

// Start fires the camera trigger and leaves the rig at 30, Init moves it to the origin, and Post
// adds no trigger. Resetting already at Start would make the shot jump.
TEST_F(CameraMoveRunnerTest, APrestigesShotStartsWithItAndItsResetPutsTheRigAtTheOrigin) {
    rx::Subject<PrestigeOrder> phases;
    m_rig->ListenToPrestige(phases);
    m_moveForward.OnNext(true);
    Run(2.0);
    ASSERT_EQ(RigZ(), 30.0f);
    phases.OnNext(PrestigeOrder::PrestigeStart);
    EXPECT_EQ(RigZ(), 30.0f) << "the shot plays from where the rig stands";
    phases.OnNext(PrestigeOrder::PrestigeInit);
    EXPECT_EQ(m_rig->transform().position(), engine::Vector3::zero());
    phases.OnNext(PrestigeOrder::PrestigePost);
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"Forward", "PrestigeCamera"}));
}

}  // namespace
}  // namespace delve
