#include "scenes/main/PrestigeHud.h"

#include "core/ui/bound/UIPropertyInteractable.h"
#include "core/ui/components/AndroidBackButton.h"
#include "core/ui/texts/UIPropertyText.h"
#include "economy/prestige/PrestigeRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "scenes/ui/Captions.h"

namespace delve::scenes {
namespace {

constexpr float kButtonWidth = 210.0f;

// A line of the button, `height` high, across its width.
ui::Text& Line(engine::GameObject& parent, const char* name, float height, int size) {
    ui::RectTransform& line = ui::RectTransform::Create(name, &parent);
    line.SetSizeDelta({kButtonWidth - 12, height});
    auto& text = line.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(size);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

void BuildPrestigeHud(engine::GameObject& canvas) {
    ui::RectTransform& holder = ui::RectTransform::Create("PrestigeHolder", &canvas);
    // Along the foot of the screen, left of the start-adventure button, under the timed
    // rewards' rows and clear of the hero list and the skill cards at either orientation.
    holder.SetAnchors({0, 0}, {0, 0});
    holder.SetPivot({0, 0});
    holder.SetAnchoredPosition({20, 10});
    holder.SetSizeDelta({kButtonWidth, 100});
    ui::RectTransform& button = ui::RectTransform::Create("Prestige", &holder.gameObject());
    button.StretchToParent();
    button.gameObject().AddComponent<ui::Image>("UI/Buttons/Prestige");
    button.gameObject().AddComponent<UIPropertyInteractable>("PrestigeRunner", "CanPrestige");
    // The caption over what a prestige needs.
    auto& layout = button.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.childAlignment = ui::TextAnchor::MiddleCenter;
    ShowKey(Line(button.gameObject(), "Label", 42, 30), "Hud.Prestige");
    Line(button.gameObject(), "Requirement", 52, 19)
        .gameObject()
        .AddComponent<UIPropertyText>("PrestigeRunner", "PrestigeRequirementText");
    button.gameObject().AddComponent<ui::Button>().onClick.AddListener([] {
        if (PrestigeRunner* prestige = PrestigeRunner::Instance())
            prestige->StartPrestigeSequence();
    });

    // Part of the heads-up display: under the screens and popups, which cover it when shown.
    if (engine::GameObject* screens = canvas.Find("Screens")) {
        holder.gameObject().SetSiblingIndex(screens->siblingIndex());
    }

    engine::GameObject* bag = canvas.Find("Screens/PrestigeBagOpeningParent");
    if (bag == nullptr) return;
    ui::RectTransform& close = ui::RectTransform::Create("Close", bag);
    close.SetAnchors({0.5f, 0}, {0.5f, 0});
    close.SetPivot({0.5f, 0});
    close.SetAnchoredPosition({0, 300});
    close.SetSizeDelta({300, 100});
    close.gameObject().AddComponent<ui::Image>("UI/Buttons/Continue");
    KeyCaption(close.gameObject(), "Hud.Continue", 36);
    engine::Ref<engine::GameObject> screen(bag);
    close.gameObject().AddComponent<ui::Button>().onClick.AddListener([screen] {
        if (screen) screen->SetActive(false);
        if (PrestigeRunner* prestige = PrestigeRunner::Instance()) {
            prestige->CompletePrestigeSequence();
        }
    });
    close.gameObject().AddComponent<AndroidBackButton>();
}

}  // namespace delve::scenes
