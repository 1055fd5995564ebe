// Animators: parameters, transitions, state lengths, motions and the call record.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/CallRecord.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

using Cond = AnimatorCondition;

// A rig that moves 30 units forward in 1.5 s on "Forward" and goes back to the origin on "Home".
std::shared_ptr<AnimatorController> Rig() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "rig";
    c->defaultState = "Idle";
    // Each row gives the name, length in seconds, loop flag, next state and motions. A motion
    // gives the property, target, whether the target is relative to the start, easing, and the
    // child it moves, with an empty name for the rig itself. Idle's zero length never runs out, so
    // only a transition leaves it.
    c->states = {
        {"Idle", 0.0f, false, "", {}},
        {"Forward",
         1.5f,
         false,
         "Idle",
         {{AnimatorMotion::Property::LocalPosition, {0, 0, 30}, true, Ease::Linear, ""}}},
        {"Home",
         0.5f,
         false,
         "",
         {{AnimatorMotion::Property::LocalPosition, {0, 0, 0}, false, Ease::Linear, ""},
          {AnimatorMotion::Property::LocalEulerAngles, {0, 90, 0}, false, Ease::Linear, "Cam"}}},
        {"Spin", 1.0f, true, "", {}},
    };
    // An empty source state matches whatever state is current. All conditions of a row must hold
    // together, so Spin needs both the flag and a speed above 2.
    c->transitions = {
        {"", "Forward", {{Cond::Kind::Trigger, "Forward", 0}}},
        {"", "Home", {{Cond::Kind::Trigger, "Home", 0}}},
        {"Idle", "Spin", {{Cond::Kind::True, "spin", 0}, {Cond::Kind::Greater, "speed", 2}}},
        {"Spin", "Idle", {{Cond::Kind::False, "spin", 0}}},
    };
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // Home's second motion turns this child by name.
        rig.AddChild("Cam");
        animator = &rig.AddComponent<Animator>(Rig());
    }
    // Must stand before the rig: members are initialised in the order declared, and the objects
    // are created in a running engine.
    Engine engine;
    GameObject& rig = GameObject::Create("rig");
    Animator* animator;
};

TEST_F(AnimatorTest, ATriggerMovesTheRigItsDistanceInTheStatesTime) {
    engine.Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetTrigger("Forward");
    engine.StepFrames(45);  // 0.75 s
    EXPECT_TRUE(animator->IsInState("Forward"));
    EXPECT_FALSE(animator->IsTriggerSet("Forward"));  // used by the transition
    // 45 frames are half of 1.5 s, so half of 30 units. The frame that takes the trigger already
    // counts towards the state's time; one frame less would be about 0.33 units short, far outside
    // the tolerance.
    EXPECT_NEAR(rig.transform().localPosition().z, 15.0f, 1e-3f);
    engine.StepFrames(45);
    EXPECT_NEAR(rig.transform().localPosition().z, 30.0f, 1e-4f);
    EXPECT_EQ(animator->currentStateName(), "Idle");  // its length ran out: on to the next
    // A second move starts from where the first ended.
    animator->SetTrigger("Forward");
    // The motion is relative, so this run of 90 frames goes from 30 to 60 instead of ending at 30
    // again.
    engine.StepFrames(90);
    EXPECT_NEAR(rig.transform().localPosition().z, 60.0f, 1e-3f);
}

TEST_F(AnimatorTest, MotionsOfChildrenAndAbsoluteTargets) {
    rig.transform().SetLocalPosition({4, 0, 50});
    animator->SetTrigger("Home");
    engine.StepFrames(15);  // 0.25 s of 0.5
    // Home's target is absolute: halfway from z = 50 to 0 is 25, wherever the rig started.
    EXPECT_NEAR(rig.transform().localPosition().z, 25.0f, 1e-3f);
    // Runs 15 frames past the end of the state, so the checks below also show that the targets are
    // held and not overshot.
    engine.StepFrames(30);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(rig.transform().localPosition(), Vector3::zero()));
    EXPECT_NEAR(rig.Find("Cam")->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(animator->currentStateName(), "Home");  // no next state: it holds
}

TEST_F(AnimatorTest, ConditionsOnFlagsAndNumbersAndTheCallRecord) {
    engine.Step();
    animator->SetBool("spin", true);
    animator->SetFloat("speed", 1.0f);
    // The flag is set but the speed of 1 is not above 2, so the rig stays in Idle.
    engine.Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // Whole and fractional setters write the same named number: the condition, first tried with a
    // float, now sees 3.
    animator->SetInteger("speed", 3);
    engine.Step();
    EXPECT_EQ(animator->currentStateName(), "Spin");
    engine.StepFrames(100);  // loops
    EXPECT_EQ(animator->currentStateName(), "Spin");
    // 100 frames are about 1.67 s of a 1 s loop, so the position must have wrapped round.
    EXPECT_LT(animator->normalizedTime(), 1.0f);
    animator->SetBool("spin", false);
    engine.Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->GetInteger("speed"), 3);
    EXPECT_FALSE(animator->GetBool("spin"));
    // The record holds the setter calls in order, with values as floats and flags as 1 or 0.
    // Reading parameters and changing state add nothing to it.
    EXPECT_EQ(animator->calls(),
              (std::vector<AnimatorCall>{{AnimatorCall::Kind::SetBool, "spin", 1.0f},
                                         {AnimatorCall::Kind::SetFloat, "speed", 1.0f},
                                         {AnimatorCall::Kind::SetInteger, "speed", 3.0f},
                                         {AnimatorCall::Kind::SetBool, "spin", 0.0f}}));
}

TEST_F(AnimatorTest, WithoutAControllerItKeepsAndRecordsParameters) {
    Animator& bare = GameObject::Create("counter").AddComponent<Animator>();
    bare.SetTrigger("Coinhit");
    bare.SetTrigger("Coinhit");
    engine.StepFrames(3);
    EXPECT_TRUE(bare.IsTriggerSet("Coinhit"));  // nothing used it
    // A trigger is either set or not, but the record counts both calls.
    EXPECT_EQ(bare.CountCalls(AnimatorCall::Kind::SetTrigger, "Coinhit"), 2);
    bare.ResetTrigger("Coinhit");
    EXPECT_FALSE(bare.IsTriggerSet("Coinhit"));
    EXPECT_EQ(bare.currentStateName(), "");
    bare.Play("Anything");  // no such state: ignored
    EXPECT_EQ(bare.currentStateName(), "");
}

TEST_F(AnimatorTest, AStoppedAnimatorHoldsItsPlaceAndPlayJumps) {
    engine.Step();
    animator->SetTrigger("Forward");
    engine.StepFrames(30);
    const float z = rig.transform().localPosition().z;
    animator->SetEnabled(false);
    engine.StepFrames(30);
    // Compared exactly, because a disabled animator must not write the position at all.
    EXPECT_EQ(rig.transform().localPosition().z, z);
    animator->SetEnabled(true);
    animator->Play("Spin");
    // Play takes effect at once, without waiting for a step, and starts the state at time 0.
    EXPECT_EQ(animator->currentStateName(), "Spin");
    EXPECT_EQ(animator->stateTime(), 0.0f);
}

TEST(AnimatorCallRecordTest, ALongSessionKeepsOnlyTheLatestCalls) {
    Engine engine;
    Animator& animator = GameObject::Create("busy").AddComponent<Animator>();
    // Goes over the limit several times and stops off a round multiple, so the record has to be
    // trimmed more than once.
    const int calls = static_cast<int>(kCallRecordLimit) * 3 + 7;
    for (int i = 0; i < calls; ++i) animator.SetTrigger("T" + std::to_string(i));
    EXPECT_LE(animator.calls().size(), kCallRecordLimit);
    // Trimming may drop many old calls in one go, but at least half the limit must remain, always
    // ending with the newest call.
    EXPECT_GE(animator.calls().size(), kCallRecordLimit / 2);
    EXPECT_EQ(animator.calls().back().name, "T" + std::to_string(calls - 1));
}

TEST(AnimatorDriverTest, AnAnimatorGivenAControllerLaterStepsInTheOrderItWasEnabled) {
    Engine engine;
    // Each holds the object at its own place; a also scales it.
    auto hold = [](float x, bool scale) {
        auto c = std::make_shared<AnimatorController>();
        c->states = {{"Hold", 0.0f, false, "", {}}};
        c->states[0].motions.push_back(
            {AnimatorMotion::Property::LocalPosition, {x, 0, 0}, false, Ease::Linear, ""});
        if (scale) {
            c->states[0].motions.push_back(
                {AnimatorMotion::Property::LocalScale, {3, 3, 3}, false, Ease::Linear, ""});
        }
        return c;
    };
    GameObject& o = GameObject::Create("held");
    Animator& a = o.AddComponent<Animator>();  // enabled first, without a controller
    // Both animators write the same position, so the one stepped last wins and x tells the order.
    o.AddComponent<Animator>(hold(2.0f, false));
    engine.Step();
    EXPECT_EQ(o.transform().localPosition().x, 2.0f);
    EXPECT_EQ(o.transform().localScale().x, 1.0f);
    a.SetController(hold(1.0f, true));
    engine.Step();
    EXPECT_EQ(o.transform().localScale().x, 3.0f);     // a steps again
    // Had the new controller moved a to the end of the order, x would now be 1.
    EXPECT_EQ(o.transform().localPosition().x, 2.0f);  // and before the other one
    a.SetController(nullptr);
    // Set by hand so that a leftover step of a would show: it would write the scale back to 3.
    o.transform().SetLocalScale({1, 1, 1});
    engine.Step();
    EXPECT_EQ(o.transform().localScale().x, 1.0f);  // without a controller it does nothing
}

}  // namespace
}  // namespace delve::engine
