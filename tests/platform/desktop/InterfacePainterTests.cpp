// The interface drawn into a real window and read back from its pixels.
#include "platform/desktop/InterfacePainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Material.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture2D.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/desktop/DesktopFixture.h"
#include "tests/support/TempFolder.h"

namespace delve::desktop {
namespace {

using engine::Color;

// Builds small interfaces from panels and widgets, renders them with Frame and compares single
// pixels with the expected colour. Widgets are driven through the fixture's event system, and a
// new frame is taken after each change, since a captured picture does not follow later ones.
// Coordinates given to Panel, At and Lit have y growing upwards, so the expected spots follow from
// the panel's numbers. Colours are mostly pure red, green, blue or white, so that the channel that
// changed tells which layer or tint was drawn.
class InterfacePainterTest : public testing::DesktopFixture {};

// How many pixels of a screen rect (y up) are not the background.
int Lit(const RgbaPicture& p, int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Picture rows run from the top, so y is turned over: y 0 reads the last row, p.height
            // - 1. The upper bounds x1 and y1 are left out of the count.
            if (p.Pixel(x, p.height - 1 - y) != testing::kBackground) ++lit;
        }
    }
    return lit;
}

TEST_F(InterfacePainterTest, PanelsAreDrawnWhereTheirRectsAreAndLaterOnesOnTop) {
    Panel("Red", 20, 20, 100, 60, Color::red());
    Panel("Blue", 80, 40, 100, 60, Color::blue());
    const RgbaPicture p = Frame();
    ASSERT_EQ(p.width, kWidth);
    ASSERT_EQ(p.height, kHeight);
    EXPECT_EQ(At(p, 30, 30), 0xFF0000FFu);   // red alone
    // Red spans x 20 to 120 and y 20 to 80, blue x 80 to 180 and y 40 to 100, so (100, 50) lies in
    // both.
    EXPECT_EQ(At(p, 100, 50), 0x0000FFFFu);  // the later panel covers the earlier one
    EXPECT_EQ(At(p, 170, 90), 0x0000FFFFu);
    EXPECT_EQ(At(p, 10, 10), testing::kBackground);
    EXPECT_EQ(At(p, 200, 200), testing::kBackground);
}

TEST_F(InterfacePainterTest, ColoursOutOfRangeOrNotANumberAreDrawnClamped) {
    // NaN and -1 must both end as 0 and 2.0 as 255, which leaves pure green.
    Panel("Odd", 20, 20, 60, 60, Color(std::nanf(""), 2.0f, -1.0f, 1.0f));
    EXPECT_EQ(At(Frame(), 50, 50), 0x00FF00FFu);
}

TEST_F(InterfacePainterTest, AHigherSortingOrderDrawsAboveAndInactiveObjectsAreNotDrawn) {
    engine::GameObject& top = engine::GameObject::Create("Top");
    auto& topCanvas = top.AddComponent<ui::Canvas>();
    topCanvas.SetSortingOrder(5);
    // Made first, but its canvas sorts above the other one.
    Panel("Green", 50, 50, 100, 100, Color::green(), &top).SetAnchors({0, 0}, {0, 0});
    Panel("Red", 50, 50, 100, 100, Color::red());
    Panel("Hidden", 250, 50, 100, 100, Color::white()).gameObject().SetActive(false);
    const RgbaPicture p = Frame();
    // Green and red fill the same square, x and y from 50 to 150, so only the canvas order decides
    // which one shows.
    EXPECT_EQ(At(p, 100, 100), 0x00FF00FFu);
    EXPECT_EQ(At(p, 300, 100), testing::kBackground);
}

TEST_F(InterfacePainterTest, TextIsDrawnInsideItsRectInItsColour) {
    ui::RectTransform& label = ui::RectTransform::Create("Label", canvasObject);
    label.SetAnchors({0, 0}, {0, 0});
    label.SetPivot({0, 0});
    label.SetSizeDelta({300, 60});
    label.SetAnchoredPosition({50, 200});
    auto& text = label.gameObject().AddComponent<ui::Text>("Delve 123");
    text.SetFontSize(40);
    text.SetColor(Color::yellow());
    const RgbaPicture p = Frame();
    // The rect starts at (50, 200) and is 300 by 60, hence the bounds 350 and 260. Both limits on
    // the count are loose, as the number of covered pixels depends on the font.
    const int inside = Lit(p, 50, 200, 350, 260);
    EXPECT_GT(inside, 300) << "the glyphs cover part of the rect";
    EXPECT_LT(inside, 300 * 60 / 2) << "text is glyphs, not a filled box";
    EXPECT_EQ(Lit(p, 0, 0, kWidth, 190), 0) << "nothing below the text";
    // A fully covered glyph pixel has the text's colour.
    bool yellow = false;
    // Glyph edges blend with the background, so no fixed pixel can be relied on; the search stops
    // at the first one in the full colour.
    for (int y = 200; y < 260 && !yellow; ++y) {
        for (int x = 50; x < 350 && !yellow; ++x) yellow = At(p, x, y) == 0xFFEB04FFu;
    }
    EXPECT_TRUE(yellow);

    text.SetText("");
    EXPECT_EQ(Lit(Frame(), 0, 0, kWidth, kHeight), 0) << "an emptied text leaves nothing behind";
}

TEST_F(InterfacePainterTest, APressedButtonIsDrawnDarkerThanAtRest) {
    ui::RectTransform& rt = Panel("Button", 100, 100, 120, 60, Color::white());
    auto& button = rt.gameObject().AddComponent<ui::Button>();
    // The button tints its target graphic, so without this link the press would have no image to
    // darken.
    button.targetGraphic = rt.gameObject().GetComponent<ui::Image>();
    const std::uint32_t atRest = At(Frame(), 160, 130);
    events->PointerDown({160, 130});
    const std::uint32_t pressed = At(Frame(), 160, 130);
    EXPECT_EQ(atRest, 0xFFFFFFFFu);
    // The shift leaves the red byte: 0.78 * 255 = 198.9, rounded to 199.
    EXPECT_EQ(pressed >> 24, 199u) << std::hex << pressed;  // the pressed tint, 0.78
    events->PointerUp({160, 130});
    // The check asks only for a change from the pressed tint, not for a return to plain white,
    // since a widget that was pressed can stay selected and carry a tint for that, as the slider
    // test shows.
    EXPECT_NE(At(Frame(), 160, 130), pressed);
}

TEST_F(InterfacePainterTest, AToggleShowsItsCheckMarkOnlyWhileOn) {
    ui::RectTransform& box = Panel("Box", 50, 50, 80, 80, Color::blue());
    // The mark is placed relative to the box: 50 + 20 = 70, so it spans 70 to 110 both ways and
    // (90, 90) lies in the middle of mark and box alike.
    ui::RectTransform& check = Panel("Check", 20, 20, 40, 40, Color::green(), &box.gameObject());
    auto& toggle = box.gameObject().AddComponent<ui::Toggle>();
    toggle.graphic = check.gameObject().GetComponent<ui::Image>();
    // Going on and then off makes the last call a real change whatever state the toggle starts in.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(At(Frame(), 90, 90), 0x0000FFFFu);
    events->Click({90, 90});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(At(Frame(), 90, 90), 0x00FF00FFu);
}

TEST_F(InterfacePainterTest, AFilledImageDrawsOnlyItsFillAmount) {
    auto& bar =
        *Panel("Bar", 100, 100, 200, 20, Color::green()).gameObject().GetComponent<ui::Image>();
    bar.SetType(ui::Image::Type::Filled);
    bar.SetFillMethod(ui::Image::FillMethod::Horizontal);
    // A quarter of 200 is 50 pixels, so the fill covers x 100 to 150: 140 is inside and 160
    // outside.
    bar.SetFillAmount(0.25f);
    RgbaPicture p = Frame();
    EXPECT_EQ(At(p, 110, 110), 0x00FF00FFu);
    EXPECT_EQ(At(p, 140, 110), 0x00FF00FFu);
    EXPECT_EQ(At(p, 160, 110), testing::kBackground);
    bar.SetFillOrigin(1);  // from the right end
    p = Frame();
    // From the right end the same 50 pixels cover x 250 to 300, so the spot that was green before
    // is now empty.
    EXPECT_EQ(At(p, 110, 110), testing::kBackground);
    EXPECT_EQ(At(p, 290, 110), 0x00FF00FFu);
    bar.SetFillAmount(0.0f);
    EXPECT_EQ(Lit(Frame(), 0, 0, kWidth, kHeight), 0);
}

TEST_F(InterfacePainterTest, ASliderDrawsItsFillToItsValueAndFollowsADrag) {
    ui::RectTransform& track = Panel("Track", 100, 100, 200, 20, Color::blue());
    ui::RectTransform& fill = Panel("Fill", 0, 0, 0, 0, Color::green(), &track.gameObject());
    fill.StretchToParent();  // the slider sets its horizontal anchors
    auto& slider = track.gameObject().AddComponent<ui::Slider>();
    slider.fillRect = &fill;
    // Half of the 200-pixel track puts the end of the fill at x 200, between the two spots read
    // below.
    slider.SetValue(0.5f);
    RgbaPicture p = Frame();
    EXPECT_EQ(At(p, 150, 110), 0x00FF00FFu);
    EXPECT_EQ(At(p, 250, 110), 0x0000FFFFu);
    // Pressing at three quarters of the track moves the value and the fill there.
    events->PointerDown({250, 110});
    events->PointerUp({250, 110});
    // The press at x 250 is 150 pixels into the track, and 150 / 200 = 0.75.
    EXPECT_NEAR(slider.value(), 0.75f, 0.01f);
    p = Frame();
    EXPECT_EQ(At(p, 240, 110), 0x00FF00FFu);
    // The blue byte is 0xF5, or 245, instead of 255, so a track compared with plain blue would
    // fail here.
    EXPECT_EQ(At(p, 290, 110), 0x0000F5FFu) << "the track, tinted as the selected widget";
}

TEST_F(InterfacePainterTest, AScrollViewClipsItsContentToTheViewport) {
    // The view spans 100 to 200 both ways. The content's offset of -50 makes it span 50 to 350, so
    // it sticks out on every side, and each background spot below would be red without clipping.
    ui::RectTransform& view = Panel("View", 100, 100, 100, 100, Color::blue());
    ui::RectTransform& content =
        Panel("Content", -50, -50, 300, 300, Color::red(), &view.gameObject());
    auto& scroll = view.gameObject().AddComponent<ui::ScrollRect>();
    scroll.content = &content;
    scroll.movementType = ui::ScrollRect::MovementType::Unrestricted;
    RgbaPicture p = Frame();
    EXPECT_EQ(At(p, 150, 150), 0xFF0000FFu) << "content inside the viewport";
    EXPECT_EQ(At(p, 80, 150), testing::kBackground) << "content left of the viewport";
    EXPECT_EQ(At(p, 150, 220), testing::kBackground) << "content above the viewport";
    // A viewport of its own clips the same.
    ui::RectTransform& inner = Panel("Inner", 0, 0, 50, 100, Color::blue(), &view.gameObject());
    // Inner shares the view's lower-left corner, so the content's offset of -50 means the same
    // place under either parent.
    content.gameObject().SetParent(&inner.gameObject());
    scroll.viewport = &inner;
    p = Frame();
    // Inner is 50 wide and ends at x 150. The spot at 120 is therefore still content, while 175
    // lies in the view but outside its new viewport.
    EXPECT_EQ(At(p, 120, 150), 0xFF0000FFu);
    EXPECT_EQ(At(p, 175, 150), 0x0000FFFFu) << "the scroll view's own panel outside the viewport";
}

TEST_F(InterfacePainterTest, AnImageShowsItsTextureTheRightWayUp) {
    auto texture = std::make_shared<ui::Texture2D>(2, 2);
    texture->SetPixel(0, 0, Color::red());    // top left
    texture->SetPixel(1, 0, Color::green());  // top right
    texture->SetPixel(0, 1, Color::blue());   // bottom left
    texture->SetPixel(1, 1, Color::white());  // bottom right
    auto material = std::make_shared<ui::Material>();
    material->SetTexture(ui::Material::kMainTexture, texture);
    // White as the image's colour leaves the texture's own colours unchanged.
    auto& image = *Panel("Picture", 100, 100, 100, 100, Color::white())
                       .gameObject()
                       .GetComponent<ui::Image>();
    image.SetMaterial(material);
    const RgbaPicture p = Frame();
    // Texture rows start at the top, while At counts from the bottom, so texel (0, 0) is found
    // near y 190. Each texel fills 50 by 50 pixels and is read 10 pixels in from the panel's
    // corner.
    EXPECT_EQ(At(p, 110, 190), 0xFF0000FFu);
    EXPECT_EQ(At(p, 190, 190), 0x00FF00FFu);
    EXPECT_EQ(At(p, 110, 110), 0x0000FFFFu);
    EXPECT_EQ(At(p, 190, 110), 0xFFFFFFFFu);
}

TEST_F(InterfacePainterTest, ASpriteWithAPictureFileIsDrawnFromIt) {
    delve::testing::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "UI" / "Icons");
    RgbaPicture picture;
    picture.width = 1;
    picture.height = 1;
    // One opaque cyan pixel, stretched over the panel. The panel itself is white, so cyan can only
    // come from the file.
    picture.rgba = {0, 255, 255, 255};
    std::string error;
    ASSERT_TRUE(PngFile::Write((folder.Path() / "UI/Icons/Coin.png").string(), picture, error))
        << error;
    // Sprite names are looked up below this folder with .png added, so "UI/Icons/Coin" finds the
    // file written above.
    desktop->interfacePainter().SetSpriteFolder(folder.Path().string());
    Panel("Coin", 50, 50, 40, 40, Color::white())
        .gameObject()
        .GetComponent<ui::Image>()
        ->SetSprite("UI/Icons/Coin");
    auto* missing =
        Panel("Gem", 150, 50, 40, 40, Color::red()).gameObject().GetComponent<ui::Image>();
    // Nothing was written under this name, so the image falls back to a plain box in its own
    // colour, red.
    missing->SetSprite("UI/Icons/Gem");
    auto* outside =
        Panel("Out", 250, 50, 40, 40, Color::blue()).gameObject().GetComponent<ui::Image>();
    outside->SetSprite("../UI/Icons/Coin");
    const RgbaPicture p = Frame();
    EXPECT_EQ(At(p, 70, 70), 0x00FFFFFFu) << "the picture";
    EXPECT_EQ(At(p, 170, 70), 0xFF0000FFu) << "no picture: the image's colour";
    EXPECT_EQ(At(p, 270, 70), 0x0000FFFFu) << "a path out of the folder is not followed";
}

TEST_F(InterfacePainterTest, ADescribedSpriteIsDrawnAsItsShapeEdgeAndGlyphInTheImagesTint) {
    engine::Sprite coin;
    coin.shape = engine::Sprite::Shape::Ellipse;
    coin.fill = Color(1.0f, 1.0f, 0.0f);
    coin.edge = Color(0.0f, 0.0f, 1.0f);
    // On a 100-pixel panel with its foot at y 20 this edge covers y 22 but no longer y 28, so it
    // is less than 8 pixels thick.
    coin.edgeWidth = 0.1f;
    engine.Resources().RegisterSprite("UI/Icons/Coin", coin);
    engine::Sprite badge;
    badge.shape = engine::Sprite::Shape::Rounded;
    badge.fill = Color(0.0f, 0.0f, 0.0f);
    badge.glyph = "\u2605";  // a star
    badge.ink = Color(0.0f, 1.0f, 0.0f);
    // Sprites are registered under the same kind of path an image is given, so SetSprite finds a
    // described sprite without a picture file.
    engine.Resources().RegisterSprite("UI/Icons/Badge", badge);
    Panel("Coin", 20, 20, 100, 100, Color::white())
        .gameObject()
        .GetComponent<ui::Image>()
        ->SetSprite("UI/Icons/Coin");
    Panel("Dim", 140, 20, 100, 100, Color(0.5f, 0.5f, 0.5f))
        .gameObject()
        .GetComponent<ui::Image>()
        ->SetSprite("UI/Icons/Coin");
    Panel("Badge", 260, 20, 100, 100, Color::white())
        .gameObject()
        .GetComponent<ui::Image>()
        ->SetSprite("UI/Icons/Badge");
    const RgbaPicture p = Frame();
    // Shifting by 8 drops the alpha byte, so these checks compare colour alone.
    EXPECT_EQ(At(p, 70, 70) >> 8, 0xFFFF00u) << "the fill in the middle";
    EXPECT_EQ(At(p, 70, 22) >> 8, 0x0000FFu) << "the edge at the foot, a few pixels wide";
    EXPECT_EQ(At(p, 70, 28) >> 8, 0xFFFF00u) << "the fill inside it";
    EXPECT_EQ(At(p, 22, 22), testing::kBackground) << "an ellipse leaves the corners";
    // The grey image halves the yellow fill: 255 * 0.5 rounds to 128, or 0x80, in red and green,
    // and blue stays 0.
    EXPECT_EQ(At(p, 190, 70) >> 8, 0x808000u) << "tinted by the image's colour";
    EXPECT_EQ(At(p, 261, 21), testing::kBackground) << "rounded corners";
    EXPECT_EQ(At(p, 268, 30) >> 8, 0x000000u) << "the fill";
    int ink = 0;
    // Looks at the middle 60 by 60 pixels of the badge, which spans x 260 to 360 and y 20 to 120.
    // Only pixels in pure ink count; the softened rim of the star does not.
    for (int y = 40; y < 100; ++y) {
        for (int x = 280; x < 340; ++x) ink += (At(p, x, y) >> 8) == 0x00FF00u ? 1 : 0;
    }
    EXPECT_GT(ink, 100) << "the glyph in its ink";
}

TEST_F(InterfacePainterTest, ADiamondSpriteIsWholeAndLeavesItsCorners) {
    engine::Sprite gem;
    gem.shape = engine::Sprite::Shape::Diamond;
    gem.fill = Color::green();
    engine.Resources().RegisterSprite("UI/Icons/Gem", gem);
    Panel("Gem", 100, 100, 100, 100, Color::white())
        .gameObject()
        .GetComponent<ui::Image>()
        ->SetSprite("UI/Icons/Gem");
    const RgbaPicture p = Frame();
    // Each quarter of the diamond round its middle, and none of the rect's corners.
    for (const auto& [x, y] : {std::pair{150, 150}, std::pair{130, 130}, std::pair{170, 130},
                               std::pair{130, 170}, std::pair{170, 170}}) {
        // A point is inside when its distances from the centre (150, 150) in x and y add up to
        // less than 50. For (130, 130) that is 20 + 20 = 40. One point in each quarter shows that
        // no part of the shape is missing.
        EXPECT_EQ(At(p, x, y), 0x00FF00FFu) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{105, 105}, std::pair{195, 105}, std::pair{105, 195},
                               std::pair{195, 195}}) {
        // For (105, 105) the sum is 45 + 45 = 90, well outside the diamond though inside the
        // image's rect.
        EXPECT_EQ(At(p, x, y), testing::kBackground) << x << ", " << y;
    }
}

}  // namespace
}  // namespace delve::desktop
