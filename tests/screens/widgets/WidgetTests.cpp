// The safe-area components on a notched and a plain screen, the damage-per-second readout and
// the typewriter.
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "platform/ui/layout/Screen.h"
#include "screens/widgets/EnabledOnSafeAreaDevice.h"
#include "screens/widgets/SafeAreaAnchors.h"
#include "screens/widgets/TextTyper.h"
#include "screens/widgets/UIDps.h"
#include "tests/screens/ScreenTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;

class WidgetTest : public testing::ScreenTest {
protected:
    // The safe area is static state, so it is put back here; a notch set by one test would
    // otherwise reach the next.
    ~WidgetTest() override { ui::Screen::ResetSafeArea(); }
};

TEST_F(WidgetTest, SafeAreaElementsActOnlyOnANotchedScreenAndWhenAllowed) {
    struct Case {
        bool notched;
        bool enabledOnDevice;
        bool acts;
    };
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        ui::Screen::ResetSafeArea();
        if (c.notched) {
            // Starts at 60 and is 120 shorter than the screen, which leaves 60 free at both the
            // top and the bottom.
            ui::Screen::SetSafeArea({0.0f, 60.0f, static_cast<float>(ui::Screen::width()),
                                     static_cast<float>(ui::Screen::height()) - 120.0f});
        }
        ui::RectTransform& bar = ui::RectTransform::Create("Bar", canvas);
        // Inactive while it is set up, because EnabledOnDevice is assigned after AddComponent and
        // has to be in place when the element is activated.
        bar.gameObject().SetActive(false);
        bar.SetAnchors({0.0f, 0.9f}, {1.0f, 1.0f});
        auto& anchors = bar.gameObject().AddComponent<SafeAreaAnchors>(engine::Vector2{0.0f, 0.85f},
                                                                       engine::Vector2{1.0f, 0.95f});
        anchors.EnabledOnDevice = c.enabledOnDevice;
        GameObject& filler = ui::RectTransform::Create("Filler", canvas).gameObject();
        filler.SetActive(false);
        filler.AddComponent<EnabledOnSafeAreaDevice>().EnabledOnDevice = c.enabledOnDevice;
        bar.gameObject().SetActive(true);
        // Where it may not act, the component turns its own object off again, so activeSelf is
        // false right after this call.
        filler.SetActive(true);
        EXPECT_EQ(bar.anchorMin().y, c.acts ? 0.85f : 0.9f) << c.notched << c.enabledOnDevice;
        EXPECT_EQ(bar.anchorMax().y, c.acts ? 0.95f : 1.0f);
        EXPECT_EQ(filler.activeSelf(), c.acts);
    }
}

TEST_F(WidgetTest, TheReadoutDoublesTheHealthLostOverFiveTicks) {
    GameObject& readout = ui::RectTransform::Create("Dps", canvas).gameObject();
    auto& text = readout.AddComponent<ui::Text>();
    auto& dps = readout.AddComponent<UIDps>();
    // Five ticks at 1000 show no loss. The next one at 900 has lost 100 within the window, which
    // is doubled to 200.
    dps.ResetSamples(BigDouble(1000.0));
    for (int tick = 0; tick < 5; ++tick) dps.Tick(BigDouble(1000.0));
    EXPECT_EQ(text.text(), "0");
    dps.Tick(BigDouble(900.0));
    EXPECT_EQ(text.text(), "200");
    // Health above the sample (a new chunk) reads as 0.
    dps.ResetSamples(BigDouble(100.0));
    // The loss would be 100 - 5000, below zero, and is held at 0.
    dps.Tick(BigDouble(5000.0));
    EXPECT_EQ(text.text(), "0");
}

TEST_F(WidgetTest, AFiveLetterTextTypesInFiveSteps) {
    GameObject& line = ui::RectTransform::Create("Line", canvas).gameObject();
    auto& text = line.AddComponent<ui::Text>();
    text.SetText("Mine!");
    // Added after the text is set: the typer works from the line already in the component, and one
    // frame later just its first letter is shown.
    line.AddComponent<TextTyper>();
    engine.Step();
    EXPECT_EQ(text.text(), "M");
    std::vector<std::string> seen{text.text()};
    for (int step = 0; step < 5; ++step) {
        engine.StepFrames(12);  // 0.2 s
        // Notes changes alone, so a stride that ends just before the next letter adds no
        // duplicate, while a skipped letter would still show up in the list.
        if (seen.back() != text.text()) seen.push_back(text.text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"M", "Mi", "Min", "Mine", "Mine!"}));
}

}  // namespace
}  // namespace delve
