// The small visibility components: the delayed press, the hide after a time, the platform
// switch, the popup made on the first opening, the template made afresh, and the toggle's picture.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "screens/components/DisableAfter.h"
#include "screens/components/PressButtonWithDelay.h"
#include "screens/components/TemplateWhenEnabled.h"
#include "screens/components/UIPopupOnEnableManager.h"
#include "screens/components/UISetActiveByPlatform.h"
#include "screens/components/UIToggleSpriteSwap.h"
#include "tests/screens/ScreenTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;

// Drives each component by switching its object on and off and stepping the engine, then looks at
// what is visible, pressed or built. Components that act on being enabled are added to an inactive
// object, so their fields can be set before the first activation. Time passes only through stepped
// frames, so what a test sees without a step happened inside the call itself.
class VisibilityComponentTest : public testing::ScreenTest {
protected:
    // Turns seconds into frames at 60 a second; the added half rounds to the nearest frame, so 0.9
    // gives 54 even if the float product falls just under it.
    void Seconds(float s) { engine.StepFrames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(VisibilityComponentTest, TheDelayedPressActsOnlyOnAButtonUsableWhenTheDelayEnds) {
    struct Case {
        float usableAfter;  // seconds; negative: usable from the start
        float hiddenAfter;  // seconds; 0: stays shown
        int presses;
    };
    // Usable throughout gives one press; usable only after 0.6 s is too late; hiding the panel at
    // 0.3 s cancels the press. These counts need a delay longer than 0.3 s that has run out by 0.6
    // s.
    const Case cases[] = {{-1.0f, 0.0f, 1}, {0.6f, 0.0f, 0}, {-1.0f, 0.3f, 0}};
    for (const Case& c : cases) {
        GameObject& button = ui::RectTransform::Create("Button", canvas).gameObject();
        auto& widget = button.AddComponent<ui::Button>();
        int presses = 0;
        widget.onClick.AddListener([&presses] { ++presses; });
        widget.SetInteractable(c.usableAfter < 0.0f);
        GameObject& panel = ui::RectTransform::Create("Panel", canvas).gameObject();
        panel.SetActive(false);
        auto& press = panel.AddComponent<PressButtonWithDelay>();
        press.m_theButton = &widget;
        // The delay starts here, once the button to press is known.
        panel.SetActive(true);
        if (c.hiddenAfter > 0.0f) {
            Seconds(c.hiddenAfter);
            panel.SetActive(false);
        }
        if (c.usableAfter > 0.0f) {
            Seconds(c.usableAfter);
            widget.SetInteractable(true);
        }
        // Long enough for a delay still running to end, so a late or uncancelled press would be
        // counted.
        Seconds(1.0f);
        EXPECT_EQ(presses, c.presses) << c.usableAfter << " " << c.hiddenAfter;
        engine::Object::DestroyImmediate(panel);
        // The listener refers to the local counter, so the button goes before the counter leaves
        // scope.
        engine::Object::DestroyImmediate(button);
    }
}

TEST_F(VisibilityComponentTest, AnElementHidesItselfAfterItsTimeEachTimeItIsShown) {
    GameObject& toast = ui::RectTransform::Create("Toast", canvas).gameObject();
    toast.SetActive(false);
    toast.AddComponent<DisableAfter>(1.0f);
    // The second round shows that the time starts again with each activation: 54 frames are short
    // of the 60 in a second, 66 are past it.
    for (int shown = 0; shown < 2; ++shown) {
        toast.SetActive(true);
        Seconds(0.9f);
        EXPECT_TRUE(toast.activeSelf());
        Seconds(0.2f);
        EXPECT_FALSE(toast.activeSelf());
    }
}

TEST_F(VisibilityComponentTest, AnElementOfAnotherPlatformHides) {
    // The test run counts as Android, so the iOS and Editor elements are the ones to hide.
    for (auto [platform, shown] : {std::pair{UISetActiveByPlatform::Platform::Android, true},
                                   std::pair{UISetActiveByPlatform::Platform::iOS, false},
                                   std::pair{UISetActiveByPlatform::Platform::Editor, false}}) {
        GameObject& element = ui::RectTransform::Create("Element", canvas).gameObject();
        element.AddComponent<UISetActiveByPlatform>(platform);
        engine.Step();
        EXPECT_EQ(element.activeSelf(), shown);
    }
}

TEST_F(VisibilityComponentTest, AnOpeningPopupIsMadeOnceAndATemplateAfreshEachTime) {
    GameObject& holder = ui::RectTransform::Create("Holder", canvas).gameObject();
    holder.SetActive(false);
    holder.AddComponent<UIPopupOnEnableManager>().m_popupTemplate = Counted("UI/Tests/Popup");
    GameObject& fresh = ui::RectTransform::Create("Fresh", canvas).gameObject();
    fresh.SetActive(false);
    fresh.AddComponent<TemplateWhenEnabled>().m_template = Counted("UI/Tests/Fresh");
    for (int i = 0; i < 3; ++i) {
        holder.SetActive(true);
        fresh.SetActive(true);
        holder.SetActive(false);
        fresh.SetActive(false);
    }
    EXPECT_EQ(built["UI/Tests/Popup"], 1);
    EXPECT_EQ(built["UI/Tests/Fresh"], 3);
    EXPECT_EQ(holder.childCount(), 1);
    // Three were built but one is left, so the earlier instance is removed when the next is made.
    EXPECT_EQ(fresh.childCount(), 1);
}

TEST_F(VisibilityComponentTest, ATogglesImageShowsTheSelectedPictureWhileOn) {
    GameObject& element = ui::RectTransform::Create("Tab", canvas).gameObject();
    auto& image = element.AddComponent<ui::Image>("UI/Tabs/Off");
    auto& toggle = element.AddComponent<ui::Toggle>();
    toggle.targetGraphic = &image;
    // Switched on before the swap exists, so the swap has to read the toggle's present state and
    // not just wait for a change.
    toggle.SetIsOn(true);
    auto& swap = element.AddComponent<UIToggleSpriteSwap>();
    swap.targetToggle = &toggle;
    swap.selectedSprite = "UI/Tabs/On";
    engine.Step();
    EXPECT_EQ(image.overrideSprite(), "UI/Tabs/On");
    EXPECT_EQ(toggle.transition, ui::Selectable::Transition::None);
    toggle.SetIsOn(false);
    EXPECT_EQ(image.overrideSprite(), "");
}

}  // namespace
}  // namespace delve
