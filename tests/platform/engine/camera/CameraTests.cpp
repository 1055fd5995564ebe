// Projection between world, viewport and screen, rays through screen points, and the main camera.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

// Checks the camera by comparing independent routes to the same answer: forward against inverse
// conversions, rays against projected points, matrices against viewport coordinates. The helper
// here compares vectors component by component, so a failure names the axis that is off. Tests run
// on a fixture whose engine must be alive before a camera is made. Tag, enabled state and enabling
// order then decide which camera is the main one, while the screen size source is static state
// shared by all cameras.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    // The source is static and would outlive the test, so it is reset here; the aspect test relies
    // on starting from the default 1080 by 1920 size.
    ~CameraTest() override { Camera::SetScreenSizeSource(nullptr); }

    // The default tag makes the camera a candidate for main(). The reference belongs to the game
    // object and dies with it.
    Camera& Make(const char* tag = Camera::kMainCameraTag) {
        GameObject& o = GameObject::Create("camera");
        o.SetTag(tag);
        return o.AddComponent<Camera>();
    }

    Engine engine;
};

TEST_F(CameraTest, WorldPointsLandOnTheViewportOfAnUnturnedCamera) {
    Camera& cam = Make();
    cam.fieldOfView = 90.0f;  // half-height 1 at distance 1
    cam.SetAspect(0.5f);      // half-width 0.5 at distance 1
    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    // For (1, 2, 4) the view at depth 4 has half-width 2 and half-height 4, so x is 0.5 + 1/4 and
    // y is 0.5 + 2/8, both 0.75. Viewport z stays the depth in world units.
    const Case cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}},  {{5, 0, 10}, {1.0f, 0.5f, 10}},
        {{-5, 0, 10}, {0.0f, 0.5f, 10}}, {{0, -5, 10}, {0.5f, 0.25f, 10}},
        {{0, 10, 10}, {0.5f, 1.0f, 10}}, {{1, 2, 4}, {0.75f, 0.75f, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        ExpectNear(cam.WorldToViewportPoint(c.world), c.viewport);
        // The inverse needs that depth, because in perspective one viewport position stands for a
        // whole line of world points.
        ExpectNear(cam.ViewportToWorldPoint(c.viewport), c.world);
    }
}

TEST_F(CameraTest, ConversionsRoundTripForATurnedAndMovedCamera) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera& cam = Make();
        cam.orthographic = ortho;
        cam.transform().SetPosition({3, 12, -9});
        cam.transform().SetRotation(Quaternion::Euler(40, 15, 0));
        for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{4, -1, 7}, Vector3{-6, 2, 20}}) {
            const Vector3 screen = cam.WorldToScreenPoint(p);
            ExpectNear(cam.ScreenToWorldPoint(screen), p, 1e-3f);
            const Vector3 vp = cam.WorldToViewportPoint(p);
            // The tolerance is in pixels here; near 1920 neighbouring floats are already about
            // 0.0001 apart.
            ExpectNear(cam.ViewportToScreenPoint(vp), screen, 1e-2f);
        }
        // Without this the perspective camera would still be alive and tagged during the
        // orthographic pass.
        Object::DestroyImmediate(cam.gameObject());
    }
}

TEST_F(CameraTest, AScreenPointRayStartsOnTheNearPlaneAndPassesThroughThePointShownThere) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera& cam = Make();
        cam.orthographic = ortho;
        cam.transform().SetPosition({0, 15, -12});
        cam.transform().SetRotation(Quaternion::Euler(50, 0, 0));
        const Vector3 target{2.5f, 0.0f, 4.0f};
        const Vector3 screen = cam.WorldToScreenPoint(target);
        const Ray ray = cam.ScreenPointToRay(screen);
        const Vector3 fromCamera = ray.origin - cam.transform().position();
        // The near plane is measured along forward. An off-centre perspective ray starts farther
        // from the camera than nearClipPlane, so its plain distance would not match.
        EXPECT_NEAR(Vector3::Dot(fromCamera, cam.transform().forward()), cam.nearClipPlane, 1e-4f);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        const Vector3 toTarget = target - ray.origin;
        // Projecting onto the ray gives the distance along it only because the direction was just
        // found to have length one; GetPoint then returns the target only if the ray really passes
        // through it.
        const float along = Vector3::Dot(toTarget, ray.direction);
        EXPECT_GT(along, 0.0f);
        ExpectNear(ray.GetPoint(along), target, 1e-3f);
        Object::DestroyImmediate(cam.gameObject());
    }
}

TEST_F(CameraTest, TheAspectFollowsTheScreenSizeSource) {
    Camera& cam = Make();
    EXPECT_FLOAT_EQ(cam.aspect(), 1080.0f / 1920.0f);
    Camera::SetScreenSizeSource([] { return PixelSize{1000, 500}; });
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
    EXPECT_EQ(cam.pixelWidth(), 1000);
    // The right edge of the screen is the right edge of the view.
    const Vector3 s = cam.WorldToScreenPoint({cam.aspect() * std::tan(0.5236f) * 10.0f, 0, 10});
    // 0.5236 radians is 30 degrees, half of a 60 degree vertical view. At depth 10 the right edge
    // is at x = 2 * 0.577 * 10, about 11.55, which must land on pixel 1000.
    EXPECT_NEAR(s.x, 1000.0f, 0.5f);
    EXPECT_NEAR(s.y, 250.0f, 1e-3f);
    // Both sides are raised to at least 1, so the aspect never divides by zero or turns negative.
    Camera::SetScreenSizeSource([] { return PixelSize{0, -3}; });
    EXPECT_EQ(Camera::screenSize().width, 1);
    EXPECT_EQ(Camera::screenSize().height, 1);
    cam.SetAspect(-1.0f);  // ignored
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneWithTheTag) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& ui = Make("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = Make();
    Camera& second = Make();
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    first.SetEnabled(true);  // enabled again: now after the second
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
    // The list holds untagged cameras too, in the order they were enabled; the one on the inactive
    // object is absent.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&ui, &first}));
    Object::DestroyImmediate(first.gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TheMatricesMapAPointToTheSameScreenPlaceAsTheConversions) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera& cam = Make();
        cam.orthographic = ortho;
        cam.transform().SetPosition({1, 8, -10});
        cam.transform().SetRotation(Quaternion::Euler(30, -10, 0));
        const Vector3 p{3, 1, 6};
        // The right-hand matrix applies first: world to camera, then projection. The result runs
        // from -1 to 1, so (n + 1) / 2 brings it to the viewport's 0 to 1.
        const Vector3 ndc = (cam.projectionMatrix() * cam.worldToCameraMatrix()).MultiplyPoint(p);
        const Vector3 vp = cam.WorldToViewportPoint(p);
        EXPECT_NEAR((ndc.x + 1.0f) * 0.5f, vp.x, 1e-4f);
        EXPECT_NEAR((ndc.y + 1.0f) * 0.5f, vp.y, 1e-4f);
        // Depth strictly inside -1 to 1 means the point lies between the clip planes.
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
        Object::DestroyImmediate(cam.gameObject());
    }
}

}  // namespace
}  // namespace delve::engine
