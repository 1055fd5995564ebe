// The world drawn through the game's camera into a real window and read back from its pixels.
#include "platform/desktop/WorldPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/animation/SkeletonData.h"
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

// Puts a tagged main camera in the scene, ten units back on z, and supplies the helpers that place
// boxes and read the pixel where a world point appears. Tests build a scene, take a Frame and
// check colours at projected points, so expected places are given in world units and not in
// pixels. Shading changes the brightness of meshes, so their colours are checked by channel and by
// range, while background and interface colours are compared exactly.
class WorldPainterTest : public testing::DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it must be
        // asked for here before the scene is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        eye.SetTag(engine::Camera::kMainCameraTag);
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<engine::Camera>();
        // The camera's background replaces the desktop's, so it has to match the colour that tests
        // compare with as kBackground.
        camera->backgroundColor = Color::black();
    }

    engine::GameObject& Box(const char* name, const Vector3& at, const Color& color,
                            float size = 2.0f) {
        engine::GameObject& o = engine::GameObject::Create(name);
        o.transform().SetPosition(at);
        // The box is centred on its position, so with the default size of 2 its near face lies one
        // unit closer to the camera. Each box gets a material of its own, and changing one does
        // not affect another.
        o.AddComponent<engine::MeshFilter>(engine::Mesh::CreateBox({size, size, size}));
        o.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("m", color));
        return o;
    }

    // The pixel where the camera puts a world point.
    std::uint32_t Seen(const RgbaPicture& p, const Vector3& world) const {
        // The projection counts y upwards, as At does. Perspective moves points at different
        // depths apart on screen, so pass a point on the visible surface rather than the object's
        // centre.
        const Vector3 s = camera->WorldToScreenPoint(world);
        return At(p, static_cast<int>(s.x), static_cast<int>(s.y));
    }

    // Set in SetUp and owned by its game object; null until then.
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
    // The lowest byte is alpha, so blue sits one byte above it: 0x0000F5FF gives 245.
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
    // Full light gives ambient plus diffuse; the extra 1 allows for rounding to a byte.
    EXPECT_LE(Red(centre), 255 * (WorldPainter::kAmbient + WorldPainter::kDiffuse) + 1);
    EXPECT_EQ(Seen(p, {-2, -1, 0}), testing::kBackground) << "nothing where no box is";
    EXPECT_EQ(Seen(p, {0, 0, 0}), testing::kBackground);
    EXPECT_GT(desktop->worldPainter().trianglesDrawn(), 0u);
    // A box shows at most three faces at once, of two triangles each. The one behind the camera
    // must add none.
    EXPECT_LE(desktop->worldPainter().trianglesDrawn(), 6u) << "back faces are left out";
}

TEST_F(WorldPainterTest, NearerBoxesCoverFartherOnesWhateverTheirOrder) {
    Box("Near", {0, 0, -2}, Color::red());
    // Made after the near box, so drawing in order of creation would wrongly put blue on top.
    Box("Far", {0.5f, 0.5f, 4}, Color::blue(), 4.0f);
    const RgbaPicture p = Frame();
    const std::uint32_t front = Seen(p, {0, 0, -3});
    EXPECT_GT(Red(front), 100);
    EXPECT_EQ(Blue(front), 0) << "the far box is hidden behind the near one";
    // This is on the far box's front face, at z 2. The line of sight to it passes z -3 at x 2.2 *
    // 7 / 12, about 1.28, and so clears the near box, which ends at x 1.
    const std::uint32_t far = Seen(p, {2.2f, 2.2f, 2});
    EXPECT_GT(Blue(far), 100) << "and shows beside it";
}

TEST_F(WorldPainterTest, ABlockStandingFarOnALongFloorIsNotCutByTheFloorsTriangles) {
    // Looking down a long floor: each of its two big triangles is nearer on average than a block
    // at its far end, yet the block stands on the floor, in front of it, pixel by pixel.
    camera->transform().SetPosition({0, 8, -12});
    camera->transform().LookAt({0, 0, 14});
    engine::GameObject& floor = Box("Floor", {0, -0.05f, 10}, Color::green());
    // Scaling the 2-unit box gives a slab 12 wide, 0.1 thick and 44 long. Centred at y -0.05, its
    // top is at y 0, where the blocks stand.
    floor.transform().SetLocalScale({6.0f, 0.05f, 22.0f});
    for (const float x : {-1.5f, 1.5f}) Box("Block", {x, 0.5f, 19}, Color::red(), 1.0f);
    const RgbaPicture p = Frame();
    for (const float x : {-1.5f, 1.5f}) {
        // The middle of each block's top and of its front face, at z 19 - 0.5 = 18.5. Any green
        // here would mean the floor was drawn over the block.
        for (const Vector3& at : {Vector3{x, 1.0f, 19}, Vector3{x, 0.5f, 18.5f}}) {
            const std::uint32_t px = Seen(p, at);
            EXPECT_GT(Red(px), 100) << x << " " << at.y;
            EXPECT_EQ(Green(px), 0) << x << " " << at.y;
        }
    }
    EXPECT_GT(Green(Seen(p, {0, 0, 5})), 100) << "the floor shows around the blocks";
}

TEST_F(WorldPainterTest, FacesTurnedToTheLightDifferAndVertexColoursTint) {
    engine::GameObject& box = Box("Turned", {0, 0, 0}, Color::white(), 3.0f);
    // Turned about two axes, the box shows three faces to the camera, each at its own angle to the
    // light.
    box.transform().SetRotation(engine::Quaternion::Euler(30, 40, 0));
    RgbaPicture p = Frame();
    std::set<std::uint32_t> shades;
    // Every fourth pixel in each direction is enough to hit each large face, and the set keeps
    // each shade once.
    for (int y = 0; y < kHeight; y += 4) {
        for (int x = 0; x < kWidth; x += 4) {
            if (At(p, x, y) != testing::kBackground) shades.insert(At(p, x, y));
        }
    }
    EXPECT_GE(shades.size(), 3u) << "three faces seen, each lit its own way";

    engine::Mesh& mesh = box.GetComponent<engine::MeshFilter>()->mesh();
    // One colour for each vertex. The material is white, so the green seen afterwards comes from
    // the vertices.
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
    // Shared means that renderers could use the same material, but Box made this one for the glass
    // alone, so the far box stays opaque.
    auto& material = *glass.GetComponent<engine::MeshRenderer>()->sharedMaterial();
    material.SetRenderQueue(engine::Material::kTransparentQueue);
    const std::uint32_t px = Seen(Frame(), {0, 0, -3});
    // Half of each colour is left after blending and shading darkens both, so the limits are low;
    // what matters is that red and blue are both present.
    EXPECT_GT(Red(px), 40);
    EXPECT_GT(Blue(px), 40) << "the far box shows through";
    EXPECT_EQ(Green(px), 0);
}

TEST_F(WorldPainterTest, LayersTheCameraDoesNotShowAreNotDrawn) {
    engine::GameObject& box = Box("Hidden", {0, 0, 0}, Color::red());
    box.SetLayer(5);
    // The mask has one bit per layer. Clearing bit 5 hides layer 5 and leaves the others visible.
    camera->cullingMask = ~(1 << 5);
    EXPECT_EQ(Seen(Frame(), {0, 0, -1}), testing::kBackground);
    camera->cullingMask = ~0;
    // With the same box and the full mask it appears, so the empty pixel above was due to the
    // layer.
    EXPECT_NE(Seen(Frame(), {0, 0, -1}), testing::kBackground);
    camera->backgroundColor = Color::blue();
    EXPECT_EQ(At(Frame(), 5, 5), 0x0000FFFFu) << "the main camera's background";
}

TEST_F(WorldPainterTest, AWorldSpaceCanvasIsDrawnWhereTheCameraSeesItUnderTheScreenCanvas) {
    engine::GameObject& sign = engine::GameObject::Create("Sign");
    auto& signCanvas = sign.AddComponent<ui::Canvas>();
    signCanvas.SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    ui::RectTransform& rt = ui::RectTransform::Of(sign);
    // World units, not pixels: around (3, 0, 0) the sign spans x 2 to 4 and y -1 to 1, so y 1.5 is
    // just above it.
    rt.SetSizeDelta({2, 2});
    sign.transform().SetPosition({3, 0, 0});
    ui::RectTransform& face = ui::RectTransform::Create("Face", &sign);
    face.StretchToParent();
    face.gameObject().AddComponent<ui::Image>().SetColor(Color::red());
    // A screen panel over the lower-left quarter of the window.
    Panel("Overlay", 0, 0, kWidth / 2.0f, kHeight / 2.0f, Color::blue());
    const RgbaPicture p = Frame();
    // Projected now, while the camera is active, because the last check needs this pixel after the
    // camera has been switched off.
    const Vector3 centre = camera->WorldToScreenPoint({3, 0, 0});
    // The exact colour is expected, as interface images take no shading from the light, unlike
    // boxes.
    EXPECT_EQ(Seen(p, {3, 0, 0}), 0xFF0000FFu);
    EXPECT_EQ(Seen(p, {3, 1.5f, 0}), testing::kBackground) << "the sign is 2 units tall";
    // Moved under the overlay, the sign is hidden by it.
    sign.transform().SetPosition({-2, -1.5f, 0});
    EXPECT_EQ(Seen(Frame(), {-2, -1.5f, 0}), 0x0000FFFFu);
    // No camera: nothing sees the sign.
    camera->gameObject().SetActive(false);
    // Back out from under the overlay, so that an empty pixel can only mean the sign was not
    // drawn.
    sign.transform().SetPosition({3, 0, 0});
    EXPECT_EQ(At(Frame(), static_cast<int>(centre.x), static_cast<int>(centre.y)),
              testing::kBackground);
}

}  // namespace
}  // namespace delve::desktop

namespace delve::desktop {
namespace {

// One bone and three named animations with nothing but a length. The painter needs no more, as it
// takes the pose from the animation's name.
constexpr const char* kFigureSkeleton = R"({
  "bones": [ {"name": "root"} ],
  "animations": { "Idle": {"duration": 1.0}, "Attack": {"duration": 0.8},
                  "Death": {"duration": 0.5} }
})";

// A figure (a skeleton animation without a mesh) standing on the floor at the origin, seen by
// the fixture's camera from 10 units in front.
class WorldPainterFigureTest : public WorldPainterTest {
protected:
    engine::SkeletonAnimation& Figure(const char* name, const char* animation) {
        const engine::SkeletonDataResult data = engine::SkeletonData::Parse(kFigureSkeleton, name);
        // An ASSERT returns without a value and so cannot be used in a function that returns a
        // reference; the test carries on after a failure here.
        EXPECT_NE(data.data, nullptr);
        engine::GameObject& o = engine::GameObject::Create(name);
        // The figure's feet are at y -1, so a check at y -0.55 is 0.45 above the floor and one at
        // 0.15 is 1.15 above it.
        o.transform().SetPosition({0, -1, 0});
        return o.AddComponent<engine::SkeletonAnimation>(data.data, animation, true);
    }

    // Whether a pixel is a figure's colour in some light.
    static bool Shows(std::uint32_t px, const Color& c) {
        // Tries brightnesses from ambient to full. A step of 0.005 moves a channel by at most 1.3,
        // so a tolerance of 2 leaves no gap between steps.
        for (float light = WorldPainter::kAmbient; light <= 1.0f; light += 0.005f) {
            if (std::abs(Red(px) - static_cast<int>(c.r * light * 255.0f)) <= 2 &&
                std::abs(Green(px) - static_cast<int>(c.g * light * 255.0f)) <= 2 &&
                std::abs(Blue(px) - static_cast<int>(c.b * light * 255.0f)) <= 2)
                return true;
        }
        return false;
    }

    static int Differing(const RgbaPicture& a, const RgbaPicture& b) {
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) n += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
        return n;
    }
};

TEST(WorldPainterPoseTest, TheAnimationsNameGivesThePose) {
    using Pose = WorldPainter::Pose;
    // A known word counts anywhere in the name and in either case, as in "Creature_Hit" and
    // "CHEER". A name without one, such as "Enter", falls back to standing.
    const std::pair<const char*, Pose> cases[] = {
        {"Idle", Pose::Stand},          {"", Pose::Stand},
        {"Enter", Pose::Stand},         {"Attack", Pose::Strike},
        {"Creature_Hit", Pose::Strike}, {"CHEER", Pose::Cheer},
        {"Boss_Success", Pose::Cheer},  {"Death", Pose::Down},
        {"Captured", Pose::Down},
    };
    for (const auto& [name, pose] : cases) EXPECT_EQ(WorldPainter::PoseOf(name), pose) << name;
}

TEST_F(WorldPainterFigureTest, AFigureIsABodyAndALighterHeadInItsOwnColour) {
    Figure("Companion", "Idle");
    const RgbaPicture p = Frame();
    // The colour is worked out from the name, so the test must ask with the same name it gave the
    // figure.
    const Color body = WorldPainter::FigureColor("Companion");
    EXPECT_TRUE(Shows(Seen(p, {0, -0.55f, -0.3f}), body))
        << std::hex << Seen(p, {0, -0.55f, -0.3f});
    const std::uint32_t head = Seen(p, {0, 0.15f, -0.3f});
    EXPECT_NE(head, testing::kBackground) << "the head above the body";
    // The head must not match the body's colour at any brightness, so it cannot be the same colour
    // merely lit more strongly.
    EXPECT_FALSE(Shows(head, body)) << "drawn lighter than the body";
    EXPECT_EQ(Seen(p, {0, 0.8f, -0.3f}), testing::kBackground) << "nothing above the head";
    EXPECT_EQ(Seen(p, {1.2f, -0.55f, -0.3f}), testing::kBackground) << "nor beside the body";
}

TEST_F(WorldPainterFigureTest, AnObjectWithAMeshOfItsOwnIsDrawnAsItsMeshOnly) {
    engine::SkeletonAnimation& figure = Figure("Boss", "Idle");
    figure.gameObject().AddComponent<engine::MeshFilter>(engine::Mesh::CreateBox({3, 3, 3}));
    figure.gameObject().AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Material>("m", Color::blue()));
    const RgbaPicture p = Frame();
    // The box reaches from z -1.5 to 1.5 around the figure's place, so this point lies just in
    // front of its near face.
    const std::uint32_t front = Seen(p, {0, -0.55f, -1.6f});
    EXPECT_EQ(Red(front), 0);
    EXPECT_GT(Blue(front), 100);
    EXPECT_LE(desktop->worldPainter().trianglesDrawn(), 6u) << "no figure beside the box";
}

TEST_F(WorldPainterFigureTest, TheAnimationPlayingShowsInThePose) {
    engine::SkeletonAnimation& figure = Figure("Companion", "Idle");
    const RgbaPicture standing = Frame();
    figure.state().SetAnimation(0, "Attack", true);
    // Half of the 0.8 s strike is 0.4 s, which is 24 steps at 60 a second.
    for (int i = 0; i < 24; ++i) engine.Step();  // halfway through the strike
    const RgbaPicture striking = Frame();
    EXPECT_GT(Differing(standing, striking), 200) << "the figure leans into the strike";
    // No further steps are run before the next frame, so the figure must lie down without waiting
    // for the 0.5 s animation to end.
    figure.state().SetAnimation(0, "Death", false);
    const RgbaPicture down = Frame();
    // The same point where a standing figure shows its head.
    EXPECT_EQ(Seen(down, {0, 0.15f, -0.3f}), testing::kBackground) << "no head up when lying";
    EXPECT_NE(Seen(down, {0, -0.8f, -0.3f}), testing::kBackground) << "but a body on the floor";
}

TEST_F(WorldPainterFigureTest, AParticleSystemShowsItsLiveParticlesAsSeeThroughCubes) {
    engine::GameObject& effect = engine::GameObject::Create("Sparks");
    effect.transform().SetPosition({0, -1, 0});
    auto& particles = effect.AddComponent<engine::ParticleSystem>();
    particles.Emit(10);
    const RgbaPicture p = Frame();
    int sparks = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t px = p.Pixel(x, y);
            // Counts warm pixels, with red clearly above blue. The margin of 40 keeps out the
            // black background and grey tones.
            sparks += Red(px) > 100 && Red(px) > Blue(px) + 40 ? 1 : 0;
        }
    }
    EXPECT_GT(sparks, 10) << "warm cubes around the effect";
    // Less than a tenth of the picture for ten particles, so none of them may be drawn at a size
    // that floods the view.
    EXPECT_LT(sparks, p.width * p.height / 10) << "small ones";
    particles.Clear();
    const RgbaPicture cleared = Frame();
    // Goes over the whole picture, since a leftover particle could be anywhere. The assertion ends
    // the test at the first lit pixel instead of reporting thousands.
    for (int y = 0; y < cleared.height; ++y)
        for (int x = 0; x < cleared.width; ++x)
            ASSERT_EQ(cleared.Pixel(x, y), testing::kBackground) << "none once cleared";
}

}  // namespace
}  // namespace delve::desktop
