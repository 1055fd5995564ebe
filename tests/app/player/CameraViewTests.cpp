// A view taken once from a camera puts every world point where the camera itself does, to the
// bit, and shows exactly the points the camera puts in front of it and on the screen.
#include "app/player/CameraView.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::app::player {
namespace {

using engine::Camera;
using engine::Vector3;

// The camera's own answer: its screen point, kept when in front of it and on the screen.
std::optional<engine::Vector2> FromCamera(const Camera& camera, const Vector3& world) {
    const Vector3 s = camera.WorldToScreenPoint(world);
    const engine::PixelSize size = Camera::screenSize();
    if (!(s.z > 0.0f) || !(s.x >= 0.0f) || !(s.y >= 0.0f) ||
        !(s.x < static_cast<float>(size.width)) || !(s.y < static_cast<float>(size.height))) {
        return std::nullopt;
    }
    return engine::Vector2{s.x, s.y};
}

std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

class CameraViewTest : public ::testing::Test {
protected:
    ~CameraViewTest() override { Camera::SetScreenSizeSource(nullptr); }

    engine::Engine engine;
};

TEST_F(CameraViewTest, PointsLandWhereTheCameraPutsThemToTheBit) {
    struct Case {
        const char* camera;
        std::function<void(Camera&)> make;
    };
    const Case cases[] = {
        {"unturned at the origin", [](Camera&) {}},
        {"turned and moved, as a game camera looks down at a chunk",
         [](Camera& c) {
             c.transform().SetPosition({1.5f, 12.25f, -9.0f});
             c.transform().SetRotation(engine::Quaternion::Euler(38.0f, -12.5f, 3.0f));
             c.fieldOfView = 47.3f;
         }},
        {"with a fixed aspect",
         [](Camera& c) {
             c.transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
             c.SetAspect(0.4f);
         }},
        {"orthographic",
         [](Camera& c) {
             c.orthographic = true;
             c.orthographicSize = 7.5f;
             c.transform().SetPosition({0.0f, 3.0f, -4.0f});
             c.transform().SetRotation(engine::Quaternion::Euler(20.0f, 0.0f, 0.0f));
         }},
        {"on a screen of another size",
         [](Camera& c) {
             Camera::SetScreenSizeSource([] { return engine::PixelSize{1000, 500}; });
             c.transform().SetPosition({-2.0f, 1.0f, -6.0f});
         }},
        {"under a turned parent",
         [](Camera& c) {
             engine::GameObject& rig = engine::GameObject::Create("rig");
             rig.transform().SetPosition({4.0f, -1.0f, 2.0f});
             rig.transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
             c.gameObject().SetParent(&rig);
         }},
    };
    // Points in front, behind, in the camera's own plane, far off to the sides and at the edges.
    std::vector<Vector3> points;
    for (float x : {-40.0f, -3.3f, -0.7f, 0.0f, 0.45f, 2.9f, 40.0f}) {
        for (float y : {-25.0f, -1.1f, 0.0f, 0.6f, 3.7f, 25.0f}) {
            for (float z : {-8.0f, -0.5f, 0.0f, 0.31f, 5.0f, 17.5f, 90.0f}) {
                points.push_back({x, y, z});
            }
        }
    }
    for (const Case& c : cases) {
        engine::GameObject& object = engine::GameObject::Create("camera");
        Camera& camera = object.AddComponent<Camera>();
        c.make(camera);
        const CameraView view(camera);
        int shown = 0;
        for (const Vector3& p : points) {
            const std::optional<engine::Vector2> expected = FromCamera(camera, p);
            const std::optional<engine::Vector2> actual = view.OnScreen(p);
            ASSERT_EQ(actual.has_value(), expected.has_value())
                << c.camera << " at " << p.x << "," << p.y << "," << p.z;
            if (!expected) continue;
            ++shown;
            EXPECT_EQ(Bits(actual->x), Bits(expected->x))
                << c.camera << " at " << p.x << "," << p.y;
            EXPECT_EQ(Bits(actual->y), Bits(expected->y))
                << c.camera << " at " << p.x << "," << p.y;
        }
        // Both answers matter: some points are shown and some are not.
        EXPECT_GT(shown, 0) << c.camera;
        EXPECT_LT(shown, static_cast<int>(points.size())) << c.camera;
        Camera::SetScreenSizeSource(nullptr);
        engine::Object::DestroyImmediate(object.root());
    }
}

}  // namespace
}  // namespace delve::app::player
