/*
 * Builds a row of three step buttons and wires them to one UIUpgradesToggle on the row's panel.
 * StepButton creates a button's visuals and writes its two markers into the toggle's reference
 * fields. The builder then attaches the press handlers and, once all the references are filled,
 * sets which markers show at first. Later presses go straight to the toggle's own methods.
 */
#include "scenes/main/UpgradeStepToggle.h"

#include "economy/upgrades/UIUpgradesToggle.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"

namespace delve::scenes {

namespace {

constexpr float kButtonWidth = 110.0f;
constexpr float kButtonHeight = 56.0f;
constexpr float kSpacing = 6.0f;
// In a row under the hero list, down the left edge and clear of the corridor: the list starts
// under the 96 tall counter bar at a 16 margin and shows at most six rows of 60 and 8 between.
constexpr float kLeft = 16.0f;
// Negative because the panel hangs from the canvas's top left corner: 96 + 16 + 6 * 68 + 12 puts
// the row 532 units below the top. A change to the list's row height, spacing or row count has to
// be repeated here.
constexpr float kTop = -96.0f - 16.0f - 6 * (60.0f + 8.0f) - 12.0f;

// One step's button: its caption, its small marker (a dot) and its big one (a frame), both shown
// while the step is chosen.
engine::GameObject& StepButton(engine::GameObject& panel, const char* name, const char* caption,
                               engine::Ref<engine::GameObject>& small,
                               engine::Ref<engine::GameObject>& big) {
    ui::RectTransform& button = ui::RectTransform::Create(name, &panel);
    button.SetSizeDelta({kButtonWidth, kButtonHeight});
    button.gameObject()
        .AddComponent<ui::Image>("UI/Buttons/UpgradeStep")
        .SetColor(engine::Color(0.2f, 0.32f, 0.45f, 1.0f));
    // The frame is created before the label and the dot, so as the earlier sibling it is drawn
    // beneath them and does not cover the caption.
    ui::RectTransform& frame = ui::RectTransform::Create("Selected", &button.gameObject());
    frame.StretchToParent();
    auto& frameImage = frame.gameObject().AddComponent<ui::Image>("UI/Buttons/UpgradeStepSelected");
    frameImage.SetColor(engine::Color(0.16f, 0.36f, 0.62f, 1.0f));
    // The markers and the caption ignore raycasts, so a press anywhere on them still reaches the
    // button.
    frameImage.SetRaycastTarget(false);
    big = frame.gameObject();
    ui::RectTransform& label = ui::RectTransform::Create("Label", &button.gameObject());
    label.StretchToParent();
    auto& text = label.gameObject().AddComponent<ui::Text>(caption);
    text.SetFontSize(28);
    text.SetRaycastTarget(false);
    ui::RectTransform& dot = ui::RectTransform::Create("Marker", &button.gameObject());
    dot.SetAnchors({1, 1}, {1, 1});
    dot.SetPivot({1, 1});
    dot.SetSizeDelta({14, 14});
    auto& dotImage = dot.gameObject().AddComponent<ui::Image>("UI/Icons/Marker");
    dotImage.SetRaycastTarget(false);
    small = dot.gameObject();
    return button.gameObject();
}

}  // namespace

void BuildUpgradeStepToggle(engine::GameObject& canvas) {
    ui::RectTransform& panel = ui::RectTransform::Create("UpgradeStep", &canvas);
    panel.SetAnchors({0, 1}, {0, 1});
    panel.SetPivot({0, 1});
    panel.SetAnchoredPosition({kLeft, kTop});
    // Three buttons and the two gaps between them: 3 * 110 + 2 * 6 = 342 units.
    panel.SetSizeDelta({3 * kButtonWidth + 2 * kSpacing, kButtonHeight});
    panel.gameObject().AddComponent<ui::HorizontalLayoutGroup>().spacing = kSpacing;
    auto& toggle = panel.gameObject().AddComponent<UIUpgradesToggle>();
    toggle.StepWhenStopHelping = "Tutorial.UpgradeHero";
    engine::Ref<UIUpgradesToggle> target(&toggle);
    // Pointers to members tie each row to the toggle's own fields and method, so one loop can wire
    // all the steps. Another step needs a row here and a wider panel above.
    const struct {
        const char* name;
        const char* caption;
        engine::Ref<engine::GameObject> UIUpgradesToggle::*small;
        engine::Ref<engine::GameObject> UIUpgradesToggle::*big;
        void (UIUpgradesToggle::*choose)();
    } steps[] = {
        {"One", "x1", &UIUpgradesToggle::m_toggleOne, &UIUpgradesToggle::m_toggleBigOne,
         &UIUpgradesToggle::OnEnableOne},
        {"Ten", "x10", &UIUpgradesToggle::m_toggleTen, &UIUpgradesToggle::m_toggleBigTen,
         &UIUpgradesToggle::OnEnableTen},
        {"Max", "Max", &UIUpgradesToggle::m_toggleMax, &UIUpgradesToggle::m_toggleBigMax,
         &UIUpgradesToggle::OnEnableMax},
    };
    for (const auto& step : steps) {
        engine::GameObject& button =
            StepButton(panel.gameObject(), step.name, step.caption, toggle.*step.small,
                       toggle.*step.big);
        // Copied out of the table, because the table is a local that is gone by the time a button
        // is pressed.
        const auto choose = step.choose;
        button.AddComponent<ui::Button>().onClick.AddListener([target, choose] {
            if (target) (target.Get()->*choose)();
        });
    }
    // Single levels at first: the step every scene starts with.
    for (const auto& step : steps) {
        // True for the "One" row alone. This has to run after the loop above, since StepButton
        // fills the references that are followed here.
        const bool chosen = step.choose == &UIUpgradesToggle::OnEnableOne;
        (toggle.*step.small)->SetActive(chosen);
        (toggle.*step.big)->SetActive(chosen);
    }
}

}  // namespace delve::scenes
