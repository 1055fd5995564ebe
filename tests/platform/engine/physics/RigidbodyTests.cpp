// The physics step: bodies move with their velocity and settle on what lies below them.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

// The framework builds a new fixture for each test, so every test starts with its own engine and
// an empty scene.
class RigidbodyTest : public ::testing::Test {
protected:
    // The size is the full edge length and the position is the centre, so a unit block at rest has
    // its centre 0.5 above what holds it.
    GameObject& Block(const char* name, const Vector3& at, bool body = true,
                      const Vector3& size = Vector3::one()) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>(size);
        if (body) o.AddComponent<Rigidbody>();
        return o;
    }
    Engine engine;
};

TEST_F(RigidbodyTest, AFallingBlockComesToRestExactlyOnTheFloor) {
    Block("floor", {0, -1, 0}, false, {10, 1, 10});  // top at -0.5
    GameObject& block = Block("block", {0, 3, 0});
    // Falling 3 units takes about 0.8 seconds, and 120 frames of 1/60 second leave ample time to
    // settle. The floor's top at -0.5 plus half a block gives a centre at 0.
    engine.StepFrames(120);
    EXPECT_NEAR(block.transform().position().y, 0.0f, 1e-5f);
    EXPECT_TRUE(block.GetComponent<Rigidbody>()->grounded());
    // Compared exactly: landing has to clear the velocity, not just make it small.
    EXPECT_EQ(block.GetComponent<Rigidbody>()->velocity, Vector3::zero());
    engine.StepFrames(10);  // and stays there
    EXPECT_NEAR(block.transform().position().y, 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, AHopRisesAndLandsBackOnTheBlockBelow) {
    Block("base", {0, 0, 0}, false);
    GameObject& top = Block("top", {0, 1, 0});
    // Lets the block settle on its base before the hop, so that the upward speed is set on a
    // resting body.
    engine.Step();
    Rigidbody& body = *top.GetComponent<Rigidbody>();
    body.velocity = {0, 4, 0};
    float highest = 0.0f;
    // A hop at speed 4 lasts 2 * 4 / 9.81 = 0.82 seconds, about 49 frames, so 90 cover the rise,
    // the fall and the landing.
    for (int i = 0; i < 90; ++i) {
        engine.Step();
        highest = std::max(highest, top.transform().position().y);
    }
    // Starting at 1, the peak is near 1.82. The bounds leave room for the error of moving in whole
    // frames.
    EXPECT_GT(highest, 1.7f);  // v^2 / 2g = 0.82
    EXPECT_LT(highest, 1.9f);
    EXPECT_NEAR(top.transform().position().y, 1.0f, 1e-5f);
    EXPECT_TRUE(body.grounded());
}

TEST_F(RigidbodyTest, OnlyWhatLiesUnderABodyHoldsItUp) {
    Block("floor", {0, -1, 0}, false, {20, 1, 20});
    Block("beside", {1, 1, 0}, false);  // touches the falling block's side only
    Block("trigger", {-3, 1, 0}, false).GetComponent<BoxCollider>()->isTrigger = true;
    GameObject& a = Block("a", {0, 1, 0});
    GameObject& b = Block("b", {-3, 1.5f, 0});  // falls through the trigger
    // Made before the block it lands on, so a correct stack cannot depend on the lower body being
    // made first.
    GameObject& c = Block("c", {5, 3.0f, 0});   // lands on d, which lands on the floor
    Block("d", {5, 1.2f, 0});
    engine.StepFrames(120);
    EXPECT_NEAR(a.transform().position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(b.transform().position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(c.transform().position().y, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ARestingBodyFallsAgainWhenItsSupportGoesOrMoves) {
    Block("floor", {0, -1, 0}, false, {20, 1, 20});
    GameObject& base = Block("base", {0, 0, 0}, false);
    GameObject& top = Block("top", {0, 1, 0});
    GameObject& lift = Block("lift", {5, 0, 0}, false);
    GameObject& rider = Block("rider", {5, 1, 0});
    engine.StepFrames(5);
    // The rest of the test needs a body already at rest; without that, a fall would prove nothing
    // about waking up.
    ASSERT_TRUE(top.GetComponent<Rigidbody>()->grounded());
    base.SetActive(false);                        // the block under it breaks
    lift.transform().SetPosition({5, -0.5f, 0});  // what it stands on sinks half a unit
    engine.StepFrames(60);
    EXPECT_NEAR(top.transform().position().y, 0.0f, 1e-5f);
    // The lift's top sinks from 0.5 to 0, so the rider's centre comes down from 1 to 0.5.
    EXPECT_NEAR(rider.transform().position().y, 0.5f, 1e-5f);
    // Moved by code while at rest: it settles from there.
    top.transform().SetPosition({0, 3, 0});
    engine.StepFrames(60);
    EXPECT_NEAR(top.transform().position().y, 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodiesAndStoppedTimeDoNotMove) {
    GameObject& k = Block("kinematic", {0, 5, 0});
    k.GetComponent<Rigidbody>()->isKinematic = true;
    GameObject& free = Block("free", {3, 5, 0});
    // Without gravity, the velocity set below is the sole cause of movement.
    free.GetComponent<Rigidbody>()->useGravity = false;
    free.GetComponent<Rigidbody>()->velocity = {1, 0, 0};
    engine.SetTimeScale(0.0f);
    engine.StepFrames(10);
    // Exact equality, since stopped time must not add even a rounding error.
    EXPECT_EQ(free.transform().position(), (Vector3{3, 5, 0}));
    engine.SetTimeScale(1.0f);
    engine.StepFrames(60);
    // Gravity was left as it was on this body, so isKinematic is what holds it up.
    EXPECT_EQ(k.transform().position(), (Vector3{0, 5, 0}));
    // Speed 1 over 60 frames of 1/60 second moves it from 3 to 4. The ten frames at time scale
    // zero add nothing.
    EXPECT_NEAR(free.transform().position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(free.transform().position().y, 5.0f, 1e-5f);
}

}  // namespace
}  // namespace delve::engine
