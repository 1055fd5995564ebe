// Where the player touches a block: the first aim point the camera shows and the interface
// leaves uncovered; and a kept point is worked out again once the camera, the cover or the block
// changed.
#include "app/player/steps/BlockAim.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Quaternion.h"
#include "tests/platform/ui/UiFixture.h"

namespace delve::app::player {
namespace {

using engine::Bounds;
using engine::Camera;
using engine::Vector3;

class BlockAimTest : public ui::testing::UiFixture {
protected:
    BlockAimTest() {
        Camera::SetScreenSizeSource([] { return engine::PixelSize{1000, 2000}; });
        camera = &engine::GameObject::Create("Camera").AddComponent<Camera>();
    }
    ~BlockAimTest() override { Camera::SetScreenSizeSource(nullptr); }

    // A block of edge 2 at (0, 0, 10) sits in the middle of the screen, at (500, 1000).
    const Bounds block{{0.0f, 0.0f, 10.0f}, {2.0f, 2.0f, 2.0f}};
    Camera* camera = nullptr;
};

TEST_F(BlockAimTest, ABlockIsTouchedAtTheFirstOfItsPointsLeftInView) {
    struct Case {
        const char* scene;
        std::function<void()> make;
        // The point's place on the screen, when there is one.
        std::optional<engine::Vector2> at;
    };
    const Case cases[] = {
        {"in clear view: its centre", []() {}, engine::Vector2{500, 1000}},
        {"its centre under a panel: the middle of its top",
         [this]() { Panel("Panel", 400, 900, 200, 200); }, engine::Vector2{500, 1138.564f}},
        {"all of it under a panel", [this]() { Panel("Panel", 0, 0, 1000, 2000); }, std::nullopt},
        {"behind the camera",
         [this]() {
             camera->transform().SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
         },
         std::nullopt},
        {"off the screen",
         [this]() {
             camera->transform().SetPosition({40.0f, 0.0f, 0.0f});
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        c.make();
        const InterfaceLookup screen{engine};
        const std::optional<engine::Vector2> at =
            BlockAim::Find(CameraView(*camera), screen.TakeCover(), block);
        ASSERT_EQ(at.has_value(), c.at.has_value()) << c.scene;
        if (at) {
            EXPECT_NEAR(at->x, c.at->x, 0.01f) << c.scene;
            EXPECT_NEAR(at->y, c.at->y, 0.01f) << c.scene;
        }
        camera->transform().SetPosition({0.0f, 0.0f, 0.0f});
        camera->transform().SetRotation(engine::Quaternion::identity());
        for (engine::GameObject* child : canvasObject->Children()) {
            engine::Object::DestroyImmediate(*child);
        }
    }
}

TEST_F(BlockAimTest, AKeptPointIsWorkedOutAgainOnceWhatItCameFromChanged) {
    struct Case {
        const char* change;
        // Makes the change; the block's bounds may change with it.
        std::function<void(Bounds&)> make;
        // Done before the first look.
        std::function<void()> before = [] {};
    };
    // Off the middle of the screen, at (673, 1346), so that a zoom moves it.
    const Bounds offCentre{{1.0f, 2.0f, 10.0f}, {2.0f, 2.0f, 2.0f}};
    const Case cases[] = {
        {"the camera moves",
         [this](Bounds&) {
             camera->transform().SetPosition({1.0f, 0.5f, 0.0f});
         }},
        {"the camera turns",
         [this](Bounds&) {
             camera->transform().SetRotation(engine::Quaternion::Euler(0.0f, 3.0f, 0.0f));
         }},
        {"the camera zooms", [this](Bounds&) { camera->fieldOfView = 40.0f; }},
        {"the screen changes size",
         [](Bounds&) { Camera::SetScreenSizeSource([] {
                           return engine::PixelSize{800, 1600};
                       }); }},
        {"a panel covers the block's centre",
         [this](Bounds&) { Panel("Panel", 620, 1290, 110, 110); }},
        {"the block falls", [](Bounds& b) { b.center.y -= 1.5f; }},
        {"the block grows, its centre covered",
         [](Bounds& b) {
             b.extents = {1.5f, 1.5f, 1.5f};
         },
         [this] { Panel("Panel", 620, 1290, 110, 110); }},
    };
    for (const Case& c : cases) {
        c.before();
        const InterfaceLookup screen{engine};
        InterfaceLookup::Cover cover = screen.TakeCover();
        BlockAim aim;
        Bounds bounds = offCentre;
        aim.Look(CameraView(*camera), cover);
        const std::optional<engine::Vector2> before = aim.At(0, bounds);
        ASSERT_TRUE(before.has_value()) << c.change;
        c.make(bounds);
        // The cover is taken again as the player takes it, into the same object.
        screen.TakeCover(cover);
        aim.Look(CameraView(*camera), cover);
        const std::optional<engine::Vector2> after = aim.At(0, bounds);
        const std::optional<engine::Vector2> fresh =
            BlockAim::Find(CameraView(*camera), cover, bounds);
        ASSERT_TRUE(fresh.has_value()) << c.change;
        ASSERT_TRUE(after.has_value()) << c.change;
        EXPECT_FALSE(*fresh == *before) << c.change << ": the change moves the point";
        EXPECT_EQ(after->x, fresh->x) << c.change;
        EXPECT_EQ(after->y, fresh->y) << c.change;
        Camera::SetScreenSizeSource([] { return engine::PixelSize{1000, 2000}; });
        camera->transform().SetPosition({0.0f, 0.0f, 0.0f});
        camera->transform().SetRotation(engine::Quaternion::identity());
        camera->fieldOfView = 60.0f;
        for (engine::GameObject* child : canvasObject->Children()) {
            engine::Object::DestroyImmediate(*child);
        }
    }
}

}  // namespace
}  // namespace delve::app::player
