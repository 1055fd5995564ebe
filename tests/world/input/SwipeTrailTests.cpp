/*
 * Holds a finger on the screen point of a known world point and checks that the trail moves to
 * that world point within one frame.
 */
#include "world/input/SwipeTrail.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace delve {
namespace {

TEST(SwipeTrailTests, TheTrailFollowsThePointerTenUnitsAboveTheFloor) {
    engine::Engine engine;
    engine::GameObject& cam = engine::GameObject::Create("camera");
    cam.SetTag(engine::Camera::kMainCameraTag);
    cam.transform().SetPosition(engine::Vector3(0, 20, 0));
    cam.transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    auto& camera = cam.AddComponent<engine::Camera>();
    engine::GameObject& trail = engine::GameObject::Create("trail");
    trail.AddComponent<SwipeTrail>();

    // The camera looks straight down from a height of 20, and this point lies at 10. Projecting it
    // and reading the trail's position makes a round trip, so x and z get a small tolerance while
    // the height must be exact.
    const engine::Vector3 target(3, 10, -2);
    const engine::Vector3 screen = camera.WorldToScreenPoint(target);
    engine::Input::TouchDown(0, engine::Vector2(screen.x, screen.y));
    engine.Step();
    const engine::Vector3 at = trail.transform().position();
    EXPECT_NEAR(at.x, 3.0f, 1e-3f);
    EXPECT_EQ(at.y, 10.0f);
    EXPECT_NEAR(at.z, -2.0f, 1e-3f);
}

}  // namespace
}  // namespace delve
