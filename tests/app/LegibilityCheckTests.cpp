// The legibility check finds what a person could not read: overlapping texts, texts that do not
// fit or that the font cannot draw, texts too faint against what lies beneath, buttons too small;
// and it leaves alone what a person does not see (texts under a popup's panel, rows scrolled out).
#include "tests/app/LegibilityCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/TextCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/Screen.h"

namespace delve::testing {
namespace {

using engine::Color;
using engine::GameObject;

// A canvas at scale 1 on a 1280 x 720 screen: interface positions are pixels from the lower left.
class LegibilityCheckTest : public ::testing::Test {
protected:
    // The engine member is already built when this body runs, so the canvas is created with an
    // engine in place and with the screen size already set.
    LegibilityCheckTest() {
        ui::Screen::SetSize(1280, 720);
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
    }
    // The screen size is static and outlives the fixture, so it is put back for whatever test runs
    // next in the same process.
    ~LegibilityCheckTest() override {
        ui::Screen::SetSize(ui::Screen::kDefaultWidth, ui::Screen::kDefaultHeight);
    }

    // With both anchors and the pivot at the lower left, the position is the rect's lower left
    // corner and the size delta its whole size: (100, 100, 600, 200) covers x 100 to 700 and y 100
    // to 300. With a parent given, x and y count from that parent's corner.
    ui::RectTransform& Place(const std::string& name, float x, float y, float w, float h,
                             GameObject* parent = nullptr) {
        ui::RectTransform& rt = ui::RectTransform::Create(name, parent ? parent : canvas);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({w, h});
        rt.SetAnchoredPosition({x, y});
        return rt;
    }
    // Siblings are drawn in the order they are created, so the order of the Panel and Text calls
    // in a test decides what lies beneath what.
    ui::Image& Panel(const std::string& name, float x, float y, float w, float h,
                     const Color& color, GameObject* parent = nullptr) {
        ui::Image& image = Place(name, x, y, w, h, parent).gameObject().AddComponent<ui::Image>();
        image.SetColor(color);
        return image;
    }
    ui::Text& Text(const std::string& name, const std::string& line, float x, float y, float w,
                   float h, GameObject* parent = nullptr) {
        ui::Text& text = Place(name, x, y, w, h, parent).gameObject().AddComponent<ui::Text>(line);
        text.SetFontSize(24);
        return text;
    }
    // The faults, each reduced to the first element it names.
    std::vector<std::string> Faults(bool buttons = true) {
        // One frame runs first, so the check measures the elements as laid out after the test
        // placed them.
        engine.Step();
        return check.Faults(engine.Resources(), "test", buttons);
    }
    // Looks for a part of the message, so a test pins only the wording it cares about; an empty
    // list gives false.
    static bool Names(const std::vector<std::string>& faults, const std::string& part) {
        for (const std::string& f : faults) {
            if (f.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // Declared before the check, so it is built first and destroyed last.
    engine::Engine engine;
    GameObject* canvas = nullptr;
    LegibilityCheck check{desktop::TextCache::kDefaultFont};
};

// Opaque and nearly black: white text on it has a contrast of about 17:1, so a text on such a
// panel can only fail for another reason.
const Color kDark(0.1f, 0.1f, 0.15f, 1.0f);

TEST_F(LegibilityCheckTest, ReadableTextsOnAPanelPass) {
    if (!check.ready()) GTEST_SKIP() << "no font";
    Panel("Panel", 100, 100, 600, 200, kDark);
    Text("Title", "Level up", 120, 220, 300, 60);
    Text("Value", "1.23M coins", 120, 120, 300, 60);
    EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(LegibilityCheckTest, OverlapsMisfitsAndMissingGlyphsAreFound) {
    if (!check.ready()) GTEST_SKIP() << "no font";
    Panel("Panel", 0, 0, 1280, 720, kDark);
    // The two rects share x 150 to 400 and y 510 to 560.
    Text("First", "Overlapping text", 100, 500, 300, 60);
    Text("Second", "Overlapping text", 150, 510, 300, 60);
    // One word in 60 pixels at size 24: the height of 100 leaves room for lines, so only the width
    // is at fault.
    Text("Narrow", "Abklingzeit", 100, 300, 60, 100);
    // The width of 150 forces a second line, and a height of 30 has no room for two at size 24.
    Text("Low", "Two lines of words here", 600, 300, 150, 30);
    Text("Box", "\xe2\x8c\x9b 5s", 600, 100, 200, 60);  // a sign the font has no glyph for
    const std::vector<std::string> faults = Faults();
    EXPECT_TRUE(Names(faults, "Canvas/First/ \"Overlapping text\" overlaps Canvas/Second/"));
    EXPECT_TRUE(Names(faults, "breaks the word \"Abklingzeit\""));
    EXPECT_TRUE(Names(faults, "Canvas/Low/ \"Two lines of words here\" needs"));
    EXPECT_TRUE(Names(faults, "U+231b"));
    // The exact count shows that the overlapping pair is reported once, not once for each text.
    EXPECT_EQ(faults.size(), 4u) << faults.front();
}

TEST_F(LegibilityCheckTest, TheContrastCountsWhatLiesBeneathAndTheWorldWhereNothingDoes) {
    if (!check.ready()) GTEST_SKIP() << "no font";
    Text("OverTheWorld", "White on whatever", 50, 600, 400, 60);
    // Over a white world this blends to 0.1 * 0.3 + 1 * 0.7 = 0.73 grey, on which white has only
    // about 1.9:1.
    Panel("SeeThrough", 50, 400, 400, 100, Color(0.1f, 0.1f, 0.1f, 0.3f));
    Text("OverGlass", "White on glass", 50, 420, 400, 60);
    Panel("Opaque", 50, 200, 400, 100, kDark);
    Text("OverOpaque", "White on dark", 50, 220, 400, 60);
    // White on this 0.8 grey has about 1.6:1, while the 0.1 grey of Ink on the same grey has about
    // 10.9:1.
    Panel("Light", 600, 200, 400, 100, Color(0.8f, 0.8f, 0.8f, 1.0f));
    Text("OverLight", "White on light", 600, 220, 400, 60);
    ui::Text& dark = Text("DarkOnLight", "Dark on light", 600, 220, 400, 60);
    // At y 140 to 200 the text lies wholly under Light2, which is drawn later and covers y 100 to
    // 200, so it does not count as overlapping Ink.
    dark.rectTransform()->SetAnchoredPosition({600, 140});
    Panel("Light2", 600, 100, 400, 100, Color(0.8f, 0.8f, 0.8f, 1.0f));
    Text("Ink", "Dark on light", 600, 120, 400, 60).SetColor(Color(0.1f, 0.1f, 0.1f));
    const std::vector<std::string> faults = Faults();
    EXPECT_TRUE(Names(faults, "Canvas/OverTheWorld/")) << "the world may be white";
    EXPECT_TRUE(Names(faults, "Canvas/OverGlass/")) << "a see-through panel does not hold";
    EXPECT_FALSE(Names(faults, "Canvas/OverOpaque/"));
    EXPECT_TRUE(Names(faults, "Canvas/OverLight/"));
    EXPECT_FALSE(Names(faults, "Canvas/Ink/"));
}

TEST_F(LegibilityCheckTest, WhatIsCoveredOrScrolledOutIsNotSeen) {
    if (!check.ready()) GTEST_SKIP() << "no font";
    Panel("Screen", 0, 0, 1280, 720, kDark);
    Text("Under", "Under the popup", 500, 300, 300, 60);
    Text("Beside", "Beside the popup", 100, 300, 300, 60);
    // Covers x 450 to 950 and y 200 to 500: all of Under, whose place Message then takes, and
    // nothing of Beside, which ends at x 400.
    Panel("Popup", 450, 200, 500, 300, kDark);
    Text("Message", "On the popup", 500, 310, 300, 60);
    // A scroll view whose second row lies below its viewport, over a text of the screen.
    ui::RectTransform& view = Place("List", 100, 500, 400, 100);
    view.gameObject().AddComponent<ui::Image>().SetColor(kDark);
    view.gameObject().AddComponent<ui::ScrollRect>().viewport = &view;
    Text("Row0", "The first row", 0, 20, 300, 60, &view.gameObject());
    // On the screen this row would stand at y 420 to 480, exactly where BelowList is; only
    // clipping to the viewport, which starts at y 500, keeps the two from overlapping.
    Text("Row1", "The second row", 0, -80, 300, 60, &view.gameObject());
    Text("BelowList", "Under the list", 100, 420, 300, 60);
    const std::vector<std::string> faults = Faults();
    // The streamed message is evaluated only when the comparison fails, and then the list has a
    // first element.
    EXPECT_EQ(faults, std::vector<std::string>{}) << faults.front();
}

TEST_F(LegibilityCheckTest, WhatRunsOffTheScreenIsFound) {
    if (!check.ready()) GTEST_SKIP() << "no font";
    Panel("Tall", 100, 300, 600, 600, kDark);
    // Spans y 680 to 740, across the screen's top edge at 720.
    Text("Header", "A header above the screen", 120, 680, 400, 60);
    Text("Inside", "A line inside", 120, 400, 400, 60);
    // Spans y -40 to 40; at 80 pixels high it passes the size rule, so only the edge is at fault.
    Panel("Low", 800, -40, 200, 80, kDark).gameObject().AddComponent<ui::Button>();
    const std::vector<std::string> faults = Faults();
    EXPECT_TRUE(Names(faults, "Canvas/Header/ \"A header above the screen\" runs off the screen"));
    EXPECT_TRUE(Names(faults, "Canvas/Low/ is a button off the screen's edge"));
    EXPECT_FALSE(Names(faults, "Canvas/Inside/"));
}

TEST_F(LegibilityCheckTest, ButtonsUnder32PixelsAreFoundWhenAsked) {
    if (!check.ready()) GTEST_SKIP() << "no font";
    Panel("Back", 0, 0, 1280, 720, kDark);
    // At scale 1 the 30 units are 30 pixels, just under the minimum of 32.
    Panel("Small", 100, 100, 100, 30, kDark).gameObject().AddComponent<ui::Button>();
    Panel("Big", 300, 100, 100, 48, kDark).gameObject().AddComponent<ui::Button>();
    EXPECT_TRUE(Names(Faults(), "Canvas/Small/ is a button 30.0 px high"));
    EXPECT_FALSE(Names(Faults(), "Canvas/Big/"));
    // The small button is still there, but without button sizes it is no fault.
    EXPECT_EQ(Faults(false), std::vector<std::string>{});
}

TEST(LegibilityContrastTest, TheContrastRatioIsTheWebsFormula) {
    const float black[3] = {0, 0, 0};
    const float white[3] = {1, 1, 1};
    const float grey[3] = {0.5f, 0.5f, 0.5f};
    // #767676 is the lightest grey that reads on white by the formula: 4.54:1.
    const float justReadable[3] = {118.0f / 255, 118.0f / 255, 118.0f / 255};
    // Black against white is (1 + 0.05) / (0 + 0.05) = 21, the largest ratio there is; the order
    // of the two colours does not matter.
    EXPECT_FLOAT_EQ(LegibilityCheck::ContrastRatio(black, white), 21.0f);
    EXPECT_FLOAT_EQ(LegibilityCheck::ContrastRatio(white, black), 21.0f);
    EXPECT_NEAR(LegibilityCheck::ContrastRatio(grey, white), 3.98f, 0.01f);
    EXPECT_NEAR(LegibilityCheck::ContrastRatio(justReadable, white), 4.54f, 0.01f);
    EXPECT_FLOAT_EQ(LegibilityCheck::ContrastRatio(grey, grey), 1.0f);
}

}  // namespace
}  // namespace delve::testing
