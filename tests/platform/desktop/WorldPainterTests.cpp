// The world drawn through the game's camera into a real window and read back from its pixels.
#include "platform/desktop/WorldPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/Canvas.h"
#include "tests/platform/desktop/DesktopFixture.h"

namespace delve::desktop {
namespace {

using engine::Color;
using engine::Vector3;

class WorldPainterTest : public testing::DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        eye.SetTag(engine::Camera::kMainCameraTag);
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<engine::Camera>();
        camera->backgroundColor = Color::black();
    }

    engine::GameObject& Box(const char* name, const Vector3& at, const Color& color,
                            float size = 2.0f) {
        engine::GameObject& o = engine::GameObject::Create(name);
        o.transform().SetPosition(at);
        o.AddComponent<engine::MeshFilter>(engine::Mesh::CreateBox({size, size, size}));
        o.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("m", color));
        return o;
    }

    // The pixel where the camera puts a world point.
    std::uint32_t Seen(const RgbaPicture& p, const Vector3& world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return At(p, static_cast<int>(s.x), static_cast<int>(s.y));
    }

    engine::Camera* camera = nullptr;
};

// The red, green and blue bytes of a pixel.
int Red(std::uint32_t px) {
    return static_cast<int>(px >> 24);
}
int Green(std::uint32_t px) {
    return static_cast<int>((px >> 16) & 0xFF);
}
int Blue(std::uint32_t px) {
    return static_cast<int>((px >> 8) & 0xFF);
}

TEST_F(WorldPainterTest, ABoxIsDrawnWhereTheCameraProjectsItInItsShadedColour) {
    Box("Block", {2, 1, 0}, Color::red());
    Box("Behind", {0, 0, -20}, Color::green());  // behind the camera
    const RgbaPicture p = Frame();
    const std::uint32_t centre = Seen(p, {2, 1, -1});  // the face towards the camera
    // The light comes from the viewer's side: the face seen is lit, not in shade.
    EXPECT_GT(Red(centre), 255 * WorldPainter::kAmbient + 10);
    EXPECT_EQ(Green(centre), 0);
    EXPECT_EQ(Blue(centre), 0);
    EXPECT_LE(Red(centre), 255 * (WorldPainter::kAmbient + WorldPainter::kDiffuse) + 1);
    EXPECT_EQ(Seen(p, {-2, -1, 0}), testing::kBackground) << "nothing where no box is";
    EXPECT_EQ(Seen(p, {0, 0, 0}), testing::kBackground);
    EXPECT_GT(desktop->worldPainter().trianglesDrawn(), 0u);
    EXPECT_LE(desktop->worldPainter().trianglesDrawn(), 6u) << "back faces are left out";
}

TEST_F(WorldPainterTest, NearerBoxesCoverFartherOnesWhateverTheirOrder) {
    Box("Near", {0, 0, -2}, Color::red());
    Box("Far", {0.5f, 0.5f, 4}, Color::blue(), 4.0f);
    const RgbaPicture p = Frame();
    const std::uint32_t front = Seen(p, {0, 0, -3});
    EXPECT_GT(Red(front), 100);
    EXPECT_EQ(Blue(front), 0) << "the far box is hidden behind the near one";
    const std::uint32_t far = Seen(p, {2.2f, 2.2f, 2});
    EXPECT_GT(Blue(far), 100) << "and shows beside it";
}

TEST_F(WorldPainterTest, FacesTurnedToTheLightDifferAndVertexColoursTint) {
    engine::GameObject& box = Box("Turned", {0, 0, 0}, Color::white(), 3.0f);
    box.transform().SetRotation(engine::Quaternion::Euler(30, 40, 0));
    RgbaPicture p = Frame();
    std::set<std::uint32_t> shades;
    for (int y = 0; y < kHeight; y += 4) {
        for (int x = 0; x < kWidth; x += 4) {
            if (At(p, x, y) != testing::kBackground) shades.insert(At(p, x, y));
        }
    }
    EXPECT_GE(shades.size(), 3u) << "three faces seen, each lit its own way";

    engine::Mesh& mesh = box.GetComponent<engine::MeshFilter>()->mesh();
    mesh.SetColors(
        std::vector<Color>(static_cast<std::size_t>(mesh.vertexCount()), Color(0.0f, 1.0f, 0.0f)));
    p = Frame();
    const std::uint32_t tinted = Seen(p, {0, 0, 0});
    EXPECT_EQ(Red(tinted), 0);
    EXPECT_GT(Green(tinted), 100);
}

TEST_F(WorldPainterTest, TransparentMaterialsBlendOverWhatIsBehindThem) {
    Box("Far", {0, 0, 4}, Color::blue(), 4.0f);
    engine::GameObject& glass = Box("Glass", {0, 0, -2}, Color(1, 0, 0, 0.5f));
    auto& material = *glass.GetComponent<engine::MeshRenderer>()->sharedMaterial();
    material.SetRenderQueue(engine::Material::kTransparentQueue);
    const std::uint32_t px = Seen(Frame(), {0, 0, -3});
    EXPECT_GT(Red(px), 40);
    EXPECT_GT(Blue(px), 40) << "the far box shows through";
    EXPECT_EQ(Green(px), 0);
}

TEST_F(WorldPainterTest, LayersTheCameraDoesNotShowAreNotDrawn) {
    engine::GameObject& box = Box("Hidden", {0, 0, 0}, Color::red());
    box.SetLayer(5);
    camera->cullingMask = ~(1 << 5);
    EXPECT_EQ(Seen(Frame(), {0, 0, -1}), testing::kBackground);
    camera->cullingMask = ~0;
    EXPECT_NE(Seen(Frame(), {0, 0, -1}), testing::kBackground);
    camera->backgroundColor = Color::blue();
    EXPECT_EQ(At(Frame(), 5, 5), 0x0000FFFFu) << "the main camera's background";
}

TEST_F(WorldPainterTest, AWorldSpaceCanvasIsDrawnWhereTheCameraSeesItUnderTheScreenCanvas) {
    engine::GameObject& sign = engine::GameObject::Create("Sign");
    auto& signCanvas = sign.AddComponent<ui::Canvas>();
    signCanvas.SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    ui::RectTransform& rt = ui::RectTransform::Of(sign);
    rt.SetSizeDelta({2, 2});
    sign.transform().SetPosition({3, 0, 0});
    ui::RectTransform& face = ui::RectTransform::Create("Face", &sign);
    face.StretchToParent();
    face.gameObject().AddComponent<ui::Image>().SetColor(Color::red());
    // A screen panel over the lower-left quarter of the window.
    Panel("Overlay", 0, 0, kWidth / 2.0f, kHeight / 2.0f, Color::blue());
    const RgbaPicture p = Frame();
    const Vector3 centre = camera->WorldToScreenPoint({3, 0, 0});
    EXPECT_EQ(Seen(p, {3, 0, 0}), 0xFF0000FFu);
    EXPECT_EQ(Seen(p, {3, 1.5f, 0}), testing::kBackground) << "the sign is 2 units tall";
    // Moved under the overlay, the sign is hidden by it.
    sign.transform().SetPosition({-2, -1.5f, 0});
    EXPECT_EQ(Seen(Frame(), {-2, -1.5f, 0}), 0x0000FFFFu);
    // No camera: nothing sees the sign.
    camera->gameObject().SetActive(false);
    sign.transform().SetPosition({3, 0, 0});
    EXPECT_EQ(At(Frame(), static_cast<int>(centre.x), static_cast<int>(centre.y)),
              testing::kBackground);
}

}  // namespace
}  // namespace delve::desktop
