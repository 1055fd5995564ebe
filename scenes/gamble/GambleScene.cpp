#include "scenes/gamble/GambleScene.h"

#include <string>

#include "core/registries/GamblingBindingManager.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "economy/gamble/GamblingRunner.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "scenes/gamble/GambleCardView.h"
#include "scenes/gamble/GamblePotView.h"
#include "scenes/gamble/GambleSceneSwitch.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

// Calls one operation of the pod's rules, when they exist.
template <class F>
auto OnRunner(F call) {
    return [call] {
        if (GamblingRunner* runner = GamblingRunner::Instance()) call(*runner);
    };
}

ui::Text& Label(GameObject& parent, const char* name, const char* text, int size) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.StretchToParent();
    auto& label = rt.gameObject().AddComponent<ui::Text>(text);
    label.SetFontSize(size);
    label.SetRaycastTarget(false);
    return label;
}

ui::Button& LabelledButton(GameObject& parent, const char* name, const char* caption,
                           engine::Vector2 size) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetSizeDelta(size);
    rt.gameObject().AddComponent<ui::Image>(std::string("UI/Buttons/") + name);
    Label(rt.gameObject(), "Label", caption, 36);
    return rt.gameObject().AddComponent<ui::Button>();
}

// A full-screen element, hidden until shown.
GameObject& Overlay(const char* name, GameObject& parent) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.StretchToParent();
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

// A hidden popup in the middle of the screen with a text and buttons in a row.
GameObject& Popup(const char* name, GameObject& parent, const char* text) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetSizeDelta({800, 420});
    rt.gameObject().AddComponent<ui::Image>("UI/Popups/Panel");
    ui::RectTransform& message = ui::RectTransform::Create("Message", &rt.gameObject());
    message.SetAnchors({0, 1}, {1, 1});
    message.SetPivot({0.5f, 1});
    message.SetSizeDelta({0, 160});
    auto& label = message.gameObject().AddComponent<ui::Text>(text);
    label.SetFontSize(40);
    label.SetRaycastTarget(false);
    ui::RectTransform& row = ui::RectTransform::Create("Buttons", &rt.gameObject());
    row.SetAnchors({0, 0}, {1, 0});
    row.SetPivot({0.5f, 0});
    row.SetSizeDelta({0, 120});
    auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 20;
    layout.childAlignment = ui::TextAnchor::MiddleCenter;
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

GameObject& ButtonsOf(GameObject& popup) {
    return *popup.Find("Buttons");
}

// A line of the screen: a caption and a number of the pod's rules.
void NumberLine(GameObject& parent, const char* name, float y, const char* field) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetAnchoredPosition({0, y});
    rt.SetSizeDelta({0, 70});
    auto& text = rt.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(40);
    text.SetRaycastTarget(false);
    rt.gameObject().AddComponent<UIPropertyIntText>("GamblingRunner", field);
}

// The four capsules in a row, each opening itself.
void BuildCapsules(GamblingBindingManager& r, GameObject& screen) {
    ui::RectTransform& holder = ui::RectTransform::Create("CardButtons", &screen);
    holder.SetSizeDelta({1000, 300});
    holder.SetAnchoredPosition({0, 150});
    auto& layout = holder.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 20;
    layout.childAlignment = ui::TextAnchor::MiddleCenter;
    holder.gameObject().AddComponent<engine::Animator>();
    r.CardButtons = holder.gameObject();
    engine::Ref<engine::Animator>* animators[] = {&r.ButtonOne, &r.ButtonTwo, &r.ButtonThree,
                                                  &r.ButtonFour};
    for (int c = 0; c < GamblingRunner::kCards; ++c) {
        const std::string name = "Capsule" + std::to_string(c);
        ui::RectTransform& capsule = ui::RectTransform::Create(name, &holder.gameObject());
        capsule.SetSizeDelta({230, 300});
        capsule.gameObject().AddComponent<ui::Image>("UI/Gamble/Capsule");
        *animators[c] = capsule.gameObject().AddComponent<engine::Animator>();
        ui::Text& face = Label(capsule.gameObject(), "Face", "?", 32);
        face.gameObject().AddComponent<GambleCardView>(c);
        capsule.gameObject().AddComponent<ui::Button>().onClick.AddListener(
            OnRunner([c](GamblingRunner& runner) { runner.GambleForReward(c); }));
    }
}

void BuildScreen(GamblingBindingManager& r, GameObject& canvas) {
    GameObject& screen = ui::RectTransform::Create("Screen", &canvas).gameObject();
    ui::RectTransform::Of(screen).StretchToParent();
    r.Machine = screen.AddChild("Machine").AddComponent<engine::Animator>();
    r.CardDim = screen.AddChild("CardDim").AddComponent<engine::Animator>();
    NumberLine(screen, "Level", -40, "CurrentGamblingLevel");
    NumberLine(screen, "FailCost", -120, "FailCost");
    ui::RectTransform& pot = ui::RectTransform::Create("Pot", &screen);
    pot.SetAnchors({0, 1}, {1, 1});
    pot.SetPivot({0.5f, 1});
    pot.SetAnchoredPosition({0, -200});
    pot.SetSizeDelta({0, 120});
    auto& potText = pot.gameObject().AddComponent<ui::Text>("Empty");
    potText.SetFontSize(36);
    potText.SetRaycastTarget(false);
    pot.gameObject().AddComponent<GamblePotView>();
    BuildCapsules(r, screen);

    ui::RectTransform& bar = ui::RectTransform::Create("Actions", &screen);
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetAnchoredPosition({0, 40});
    bar.SetSizeDelta({0, 120});
    auto& layout = bar.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 20;
    layout.childAlignment = ui::TextAnchor::MiddleCenter;
    // Continue shows after a won level's reveal and hides once used.
    ui::Button& next = LabelledButton(bar.gameObject(), "Continue", "Next", {220, 100});
    r.ContinueButton = next.gameObject();
    engine::Ref<GameObject> continueButton(&next.gameObject());
    next.onClick.AddListener([continueButton] {
        if (GamblingRunner* runner = GamblingRunner::Instance()) runner->ContinueToNextLevel();
        if (continueButton) continueButton->SetActive(false);
    });
    next.gameObject().SetActive(false);
    LabelledButton(bar.gameObject(), "Claim", "Claim", {220, 100})
        .onClick.AddListener(OnRunner([](GamblingRunner& runner) { runner.ClaimRewards(); }));
    LabelledButton(bar.gameObject(), "GiveUp", "Give up", {220, 100})
        .onClick.AddListener(OnRunner([](GamblingRunner& runner) { runner.EmptyRewards(); }));
    ui::Button& leave = LabelledButton(bar.gameObject(), "Leave", "Leave", {220, 100});
    auto& control =
        leave.gameObject().AddComponent<GambleSceneSwitch>(GambleSceneSwitch::Target::Main);
    engine::Ref<GambleSceneSwitch> target(&control);
    leave.onClick.AddListener([target] {
        if (target) target->Press();
    });

    // The villain's steal: pay to go on, or give the pot up.
    GameObject& steal = Popup("ZeVerezStealPopup", screen, "The villain stole it! Pay to go on?");
    r.ZeVerezStealPopup = steal;
    LabelledButton(ButtonsOf(steal), "Pay", "Pay", {220, 100})
        .onClick.AddListener(OnRunner([](GamblingRunner& runner) { runner.PayForFail(); }));
    NumberLine(steal, "Cost", -170, "FailCost");

    GameObject& last = Popup("LastLevelReachedPopup", screen, "The last level is reached.");
    r.LastLevelReachedPopup = last;
    LabelledButton(ButtonsOf(last), "Claim", "Claim", {220, 100})
        .onClick.AddListener(OnRunner([](GamblingRunner& runner) { runner.ClaimRewards(); }));

    GameObject& gems = Popup("NotEnoughGemsOverlay", screen, "Not enough gems.");
    r.NotEnoughGemsOverlay = gems;
    engine::Ref<GameObject> gemsOverlay(&gems);
    LabelledButton(ButtonsOf(gems), "Close", "Close", {220, 100})
        .onClick.AddListener([gemsOverlay] {
            if (gemsOverlay) gemsOverlay->SetActive(false);
        });

    r.SceneTransition = Overlay("SceneTransition", screen);
}

}  // namespace

void BuildGambleScene(engine::Scene&) {
    GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<ui::CanvasScaler>();
    auto& registry = GameObject::Create(GamblingBindingManager::kObjectName)
                         .AddComponent<GamblingBindingManager>();
    BuildScreen(registry, canvas);
}

}  // namespace delve::scenes
