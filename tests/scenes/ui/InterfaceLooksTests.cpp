// No image of a screen is a blank white box: one with neither a picture nor a colour is told
// when its scene is built, and every scene the game builds has none.
#include "scenes/ui/InterfaceLooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/Texture2D.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/core/sceneflow/SceneFlowTestSupport.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

// Checks the two helpers for interface looks on small hierarchies built by hand, then loads whole
// scenes and searches the log for the complaint about blank images. The hand-built part fixes what
// counts as a look: a registered sprite, a set colour or a textured material. The scene part
// relies on the same finding being logged as an error while a scene is built.
TEST(InterfaceLooksTest, AnImageWithNeitherAPictureNorAColourIsFoundByItsPath) {
    engine::Engine engine;
    engine::Sprite drawn;
    // The one sprite registered here. "UI/Undrawn" stays unknown, so the images naming it depend
    // on their colour or material.
    engine.Resources().RegisterSprite("UI/Drawn", drawn);
    GameObject& root = GameObject::Create("Canvas");
    const auto image = [&](const char* name, const char* sprite) -> ui::Image& {
        return ui::RectTransform::Create(name, &root).gameObject().AddComponent<ui::Image>(sprite);
    };
    image("Drawn", "UI/Drawn");
    image("Tinted", "UI/Undrawn").SetColor(engine::Color(0.2f, 0.3f, 0.4f));
    // A fully clear colour counts as a look too: the image shows nothing, so it is not a white
    // box.
    image("Invisible", "").SetColor(engine::Color::clear());
    ui::Image& textured = image("Textured", "UI/Undrawn");
    auto material = std::make_shared<ui::Material>();
    material->SetTexture("_MainTex", std::make_shared<ui::Texture2D>(2, 2));
    textured.SetMaterial(material);
    image("Blank", "UI/Undrawn");
    GameObject& hidden = ui::RectTransform::Create("Hidden", &root).gameObject();
    // The child of an inactive object is still expected in the result, so the search must not skip
    // hidden branches.
    hidden.SetActive(false);
    ui::RectTransform::Create("Child", &hidden).gameObject().AddComponent<ui::Image>();
    EXPECT_EQ(ImagesWithoutLook(root, engine.Resources()),
              (std::vector<std::string>{"Canvas/Blank/ (sprite \"UI/Undrawn\")",
                                        "Canvas/Hidden/Child/ (sprite \"\")"}));
}

TEST(InterfaceLooksTest, ButtonsThatCannotBePressedDimWithoutTurningSeeThrough) {
    engine::Engine engine;
    GameObject& root = GameObject::Create("Canvas");
    auto& button = ui::RectTransform::Create("Button", &root).gameObject().AddComponent<ui::Button>();
    // Checked first because the test proves nothing about alpha if the default tint is already
    // opaque.
    ASSERT_LT(button.colors.disabledColor.a, 1.0f) << "a widget's own disabled tint fades it";
    DimDisabledButtons(root);
    EXPECT_EQ(button.colors.disabledColor,
              engine::Color(kDisabledShade, kDisabledShade, kDisabledShade, 1.0f));
}

// SceneFlowTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SceneLooksTest : public testing::SceneFlowTest,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P(SceneLooksTest, EveryImageOfTheSceneHasAPictureOrAColour) {
    io::LogCapture log;
    StartIn("Initialize");
    ASSERT_TRUE(FinishStartUp());
    engine.Scenes().LoadScene(GetParam());
    engine.StepFrames(2);
    // Without this check a scene that failed to load would pass, as the log would hold no
    // complaint about its images.
    ASSERT_EQ(Active(), GetParam());
    for (const std::string& error : log.Messages(io::LogLevel::Error)) {
        EXPECT_EQ(error.find("neither a picture nor a colour"), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneLooksTest,
                         ::testing::Values("Main", "TimeMachine", "LevelEditor", "AR"));

}  // namespace
}  // namespace delve::scenes
