#include "scenes/main/PrestigeHud.h"

#include "core/ui/bound/UIPropertyInteractable.h"
#include "core/ui/texts/UIPropertyText.h"
#include "economy/prestige/PrestigeRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"

namespace delve::scenes {
namespace {

ui::RectTransform& Label(engine::GameObject& parent, const char* text) {
    ui::RectTransform& label = ui::RectTransform::Create("Label", &parent);
    label.StretchToParent();
    auto& caption = label.gameObject().AddComponent<ui::Text>(text);
    caption.SetFontSize(36);
    caption.SetRaycastTarget(false);
    return label;
}

}  // namespace

void BuildPrestigeHud(engine::GameObject& canvas) {
    ui::RectTransform& holder = ui::RectTransform::Create("PrestigeHolder", &canvas);
    // Along the foot of the screen, left of the start-adventure button, under the timed
    // rewards' rows and clear of the hero list and the skill cards at either orientation.
    holder.SetAnchors({0, 0}, {0, 0});
    holder.SetPivot({0, 0});
    holder.SetAnchoredPosition({20, 10});
    holder.SetSizeDelta({260, 100});
    ui::RectTransform& button = ui::RectTransform::Create("Prestige", &holder.gameObject());
    button.StretchToParent();
    button.gameObject().AddComponent<ui::Image>("UI/Buttons/Prestige");
    button.gameObject().AddComponent<UIPropertyInteractable>("PrestigeRunner", "CanPrestige");
    Label(button.gameObject(), "Prestige")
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
    close.gameObject().AddComponent<ui::Image>("UI/Buttons/Close");
    Label(close.gameObject(), "Continue");
    engine::Ref<engine::GameObject> screen(bag);
    close.gameObject().AddComponent<ui::Button>().onClick.AddListener([screen] {
        if (screen) screen->SetActive(false);
        if (PrestigeRunner* prestige = PrestigeRunner::Instance()) {
            prestige->CompletePrestigeSequence();
        }
    });
}

}  // namespace delve::scenes
