/*
 * Lays out a small panel at the right edge of the canvas, with a button above and a countdown
 * strip below. Components bound by name to GamblingAvailableRunner decide whether the button can
 * be pressed, what time is written and whether the strip shows. A press goes through the button's
 * listener to the GambleSceneSwitch on the same object.
 */
#include "scenes/main/GambleHud.h"

#include "core/ui/bound/UIPropertyInteractable.h"
#include "core/ui/bound/UIPropertySetActive.h"
#include "core/ui/texts/UIPropertyText.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "scenes/gamble/GambleSceneSwitch.h"
#include "scenes/ui/Captions.h"

namespace delve::scenes {

void BuildGambleHud(engine::GameObject& canvas) {
    ui::RectTransform& panel = ui::RectTransform::Create("FortunePod", &canvas);
    // Anchor and pivot both lie on the right edge at half height, so the offset of -20 leaves a
    // gap of 20 and the panel's width extends to the left.
    panel.SetAnchors({1, 0.5f}, {1, 0.5f});
    panel.SetPivot({1, 0.5f});
    panel.SetAnchoredPosition({-20, 0});
    panel.SetSizeDelta({240, 170});

    ui::RectTransform& button = ui::RectTransform::Create("Enter", &panel.gameObject());
    // The button spans the panel's top and the timer its bottom: 100 and 60 of the 170 units of
    // height, which leaves 10 between them.
    button.SetAnchors({0, 1}, {1, 1});
    button.SetPivot({0.5f, 1});
    button.SetSizeDelta({0, 100});
    button.gameObject().AddComponent<ui::Image>("UI/Buttons/FortunePod");
    button.gameObject().AddComponent<UIPropertyInteractable>("GamblingAvailableRunner",
                                                             "GamblingAvailable");
    KeyCaption(button.gameObject(), "Hud.FortunePod", 28);
    auto& control =
        button.gameObject().AddComponent<GambleSceneSwitch>(GambleSceneSwitch::Target::TimeMachine);
    engine::Ref<GambleSceneSwitch> target(&control);
    button.gameObject().AddComponent<ui::Button>().onClick.AddListener([target] {
        if (target) target->Press();
    });

    // The wait, shown while the server clock is synchronised.
    ui::RectTransform& timer = ui::RectTransform::Create("Timer", &panel.gameObject());
    timer.SetAnchors({0, 0}, {1, 0});
    timer.SetPivot({0.5f, 0});
    timer.SetSizeDelta({0, 60});
    // Neither the strip nor its text takes part in raycasts, so they catch no presses.
    timer.gameObject().AddComponent<ui::Image>("UI/Hud/Panel").SetRaycastTarget(false);
    ui::RectTransform& time = ui::RectTransform::Create("Time", &timer.gameObject());
    time.StretchToParent();
    auto& text = time.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(28);
    text.SetRaycastTarget(false);
    time.gameObject().AddComponent<UIPropertyText>("GamblingAvailableRunner", "GamblingTimeLeft");
    timer.gameObject().AddComponent<UIPropertySetActive>("GamblingAvailableRunner",
                                                         "GamblingTimerAvailable");
}

}  // namespace delve::scenes
