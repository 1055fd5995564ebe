// Taps from the finger: a press, a swipe of whole units with the remainder kept, the hold repeat
// on real time, the cap on taps per frame, and a finger over the interface blocking the world.
#include "world/input/SwipeInput.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings/GameSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/input/Swipeable.h"
#include "world/input/WorldLayers.h"

namespace delve {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

class CountingTarget : public Swipeable {
public:
    void OnSwipe() override { ++taps; }
    int taps = 0;
};

class SwipeInputTest : public ::testing::Test {
protected:
    SwipeInputTest() {
        WorldLayers::Define();
        GameObject& cam = GameObject::Create("camera");
        cam.SetTag(engine::Camera::kMainCameraTag);
        cam.transform().SetPosition(Vector3(0, 20, 0));
        cam.transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));  // straight down
        m_camera = &cam.AddComponent<engine::Camera>();

        // A wide low slab on the floor that counts every tap reaching it.
        GameObject& floor = GameObject::Create("floor");
        floor.SetLayer(WorldLayers::kBlocks);
        floor.AddComponent<engine::BoxCollider>(Vector3(100, 1, 100));
        m_target = &floor.AddComponent<CountingTarget>();

        GameObject::Create("input").AddComponent<SwipeInput>();
        m_engine.Step();
    }
    ~SwipeInputTest() override { Input::SetInterfaceHitTest(nullptr); }

    Vector2 Screen(float x, float z) const {
        const Vector3 s = m_camera->WorldToScreenPoint(Vector3(x, 0, z));
        return Vector2(s.x, s.y);
    }

    engine::Engine m_engine;
    engine::Camera* m_camera = nullptr;
    CountingTarget* m_target = nullptr;
};

TEST_F(SwipeInputTest, ASwipeTapsEveryWholeUnitAndKeepsTheRemainder) {
    Input::TouchDown(0, Screen(0, 0));
    m_engine.Step();
    EXPECT_EQ(m_target->taps, 1);  // the press
    EXPECT_TRUE(SwipeInput::IsSwiping());

    Input::TouchMove(0, Screen(7.5f, 0));
    m_engine.Step();
    EXPECT_EQ(m_target->taps, 8);
    EXPECT_NEAR(SwipeInput::LastPosition().x, 7.0f, 1e-3f);

    Input::TouchMove(0, Screen(7.9f, 0));  // still short of the next whole unit
    m_engine.Step();
    EXPECT_EQ(m_target->taps, 8);
    Input::TouchMove(0, Screen(8.1f, 0));
    m_engine.Step();
    EXPECT_EQ(m_target->taps, 9);
    EXPECT_NEAR(SwipeInput::LastPosition().x, 8.0f, 1e-3f);

    Input::TouchUp(0, Screen(8.1f, 0));
    m_engine.Step();
    m_engine.Step();
    EXPECT_FALSE(SwipeInput::IsSwiping());
}

TEST_F(SwipeInputTest, AStillFingerRepeatsAtTheHoldInterval) {
    const float interval = GameSettings::Instance().HoldTapInterval;
    ASSERT_EQ(interval, 0.25f);
    Input::TouchDown(0, Screen(1, 1));
    m_engine.Step(0.1);
    EXPECT_EQ(m_target->taps, 1);
    m_engine.Step(0.1);  // 0.1 s after the press
    m_engine.Step(0.1);  // 0.2 s
    EXPECT_EQ(m_target->taps, 1);
    m_engine.Step(0.1);  // 0.3 s: the first repeat
    EXPECT_EQ(m_target->taps, 2);
    m_engine.Step(0.25);  // 0.55 s
    EXPECT_EQ(m_target->taps, 3);
    m_engine.Step(1.0);  // a stalled frame makes up its missed repeats: 0.75, 1.0, 1.25, 1.5
    EXPECT_EQ(m_target->taps, 7);
}

TEST_F(SwipeInputTest, TapsPerFrameAreCapped) {
    struct Case {
        const char* name;
        bool swipe;
    };
    for (const Case c : {Case{"a huge swipe", true}, Case{"a long stall", false}}) {
        Input::TouchDown(0, Screen(0, 0));
        m_engine.Step();
        m_target->taps = 0;
        if (c.swipe) {
            Input::TouchMove(0, Screen(0, 900));
            m_engine.Step();
        } else {
            m_engine.Step(1000.0);
        }
        EXPECT_EQ(m_target->taps, SwipeInput::kMaxTapsPerFrame) << c.name;
        // The rest is dropped, not spread over the following frames.
        m_engine.Step();
        EXPECT_EQ(m_target->taps, SwipeInput::kMaxTapsPerFrame) << c.name;
        Input::TouchUp(0, Screen(0, 0));
        m_engine.Step();
        m_engine.Step();
    }
}

TEST_F(SwipeInputTest, AFingerOverTheInterfaceBlocksAllWorldInputUntilItLifts) {
    Input::TouchDown(0, Screen(0, 0));
    m_engine.Step();
    ASSERT_EQ(m_target->taps, 1);
    Input::SetInterfaceHitTest([](int finger, const Vector2&) { return finger == 1; });
    Input::TouchDown(1, Screen(3, 3));  // a second finger on a button
    m_engine.Step(0.5);
    Input::TouchMove(0, Screen(0, 5));
    m_engine.Step(0.5);
    EXPECT_EQ(m_target->taps, 1);  // no swipe steps, no hold repeats
    EXPECT_FALSE(SwipeInput::IsSwiping());

    Input::TouchUp(1, Screen(3, 3));
    m_engine.Step();  // its ended phase no longer blocks
    EXPECT_TRUE(SwipeInput::IsSwiping());
    EXPECT_GE(m_target->taps, 6);
}

TEST_F(SwipeInputTest, OnlyTheFirstObjectHitOnTheTapLayersCounts) {
    // A block on the tap layers without a Swipeable swallows the tap; one on another layer does
    // not stand in the way.
    GameObject& shield = GameObject::Create("shield");
    shield.SetLayer(WorldLayers::kSwipeable);
    shield.transform().SetPosition(Vector3(5, 1, 5));
    shield.AddComponent<engine::BoxCollider>(Vector3(2, 2, 2));
    GameObject& glass = GameObject::Create("glass");
    glass.transform().SetPosition(Vector3(-5, 1, -5));
    glass.AddComponent<engine::BoxCollider>(Vector3(2, 2, 2));
    m_engine.Step();

    Input::TouchDown(0, Screen(5, 5));
    m_engine.Step();
    Input::TouchUp(0, Screen(5, 5));
    m_engine.Step();
    EXPECT_EQ(m_target->taps, 0);
    Input::TouchDown(0, Screen(-5, -5));
    m_engine.Step();
    EXPECT_EQ(m_target->taps, 1);
}

}  // namespace
}  // namespace delve
