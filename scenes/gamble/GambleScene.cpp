/*
 * Builds the object tree of the gambling screen and wires it to the rules. BuildGambleScene makes
 * the event system, the canvas and the registry; BuildScreen then fills the canvas and stores in
 * the registry the objects that are reached through it later. Buttons that act on the rules keep
 * no runner: a press looks up the current GamblingRunner and passes the call on. Numbers and the
 * pot come back through components bound to that runner. Once the tree stands, the code that still
 * runs from here is the click handlers and ActionsUnderPopups.
 */
#include "scenes/gamble/GambleScene.h"

#include <string>
#include <vector>

#include "core/registries/GamblingBindingManager.h"
#include "core/ui/components/AndroidBackButton.h"
#include "core/ui/texts/UIPropertyLocalizedIntText.h"
#include "economy/gamble/GamblingRunner.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Behaviour.h"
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
#include "scenes/ui/CanvasFit.h"
#include "scenes/ui/Captions.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

// Calls one operation of the pod's rules, when they exist.
template <class F>
auto OnRunner(F call) {
    // The runner is looked up at each press and not when the button is built, so the scene can be
    // built before a runner exists; a press without one does nothing. The operation is captured by
    // value because the handler outlives this call.
    return [call] {
        if (GamblingRunner* runner = GamblingRunner::Instance()) call(*runner);
    };
}

// The label covers its whole parent, so it must not be a raycast target: otherwise it would take
// the taps meant for the button beneath it.
ui::Text& Label(GameObject& parent, const char* name, int size) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.StretchToParent();
    auto& label = rt.gameObject().AddComponent<ui::Text>();
    label.SetFontSize(size);
    label.SetRaycastTarget(false);
    return label;
}

// The name serves twice, as the object's name and as the end of the image path: "Claim" loads
// "UI/Buttons/Claim". Renaming a button therefore also changes its picture, and buttons of the
// same name, such as the two "GiveUp" ones, share one.
ui::Button& LabelledButton(GameObject& parent, const char* name, const char* key,
                           engine::Vector2 size) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetSizeDelta(size);
    rt.gameObject().AddComponent<ui::Image>(std::string("UI/Buttons/") + name);
    KeyCaption(rt.gameObject(), key, 34);
    return rt.gameObject().AddComponent<ui::Button>();
}

// A full-screen element, hidden until shown.
GameObject& Overlay(const char* name, GameObject& parent) {
    // Starts inactive; GambleSceneSwitch activates it through the registry when the player leaves.
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.StretchToParent();
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

// A hidden popup in the middle of the screen over a shade that takes the touches meant for the
// screen behind: its panel, the text of `messageKey` and buttons in a row.
GameObject& Popup(const char* name, GameObject& parent, const char* messageKey) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetSizeDelta({860, 440});
    // The shade is created before the panel, message and buttons, since later siblings are drawn
    // over earlier ones and get the touches first.
    ui::RectTransform& shade = ui::RectTransform::Create("Shade", &rt.gameObject());
    shade.StretchToParent();
    // With stretched anchors the size delta is added to the parent's size, so the shade measures
    // 860 + 4000 by 440 + 4000, that is 4860 by 4440. This reaches past a 1920 by 1080 layout on
    // all sides although the popup itself is small.
    shade.SetSizeDelta({4000, 4000});
    shade.gameObject().AddComponent<ui::Image>("UI/Gamble/Shade");
    ui::RectTransform& panel = ui::RectTransform::Create("Panel", &rt.gameObject());
    panel.StretchToParent();
    panel.gameObject().AddComponent<ui::Image>("UI/Popups/Panel");
    ui::RectTransform& message = ui::RectTransform::Create("Message", &rt.gameObject());
    message.SetAnchors({0, 1}, {1, 1});
    message.SetPivot({0.5f, 1});
    // The negative width is a margin: 860 - 60 leaves 800 for the text, 30 free on either side.
    message.SetSizeDelta({-60, 180});
    message.SetAnchoredPosition({0, -20});
    auto& label = message.gameObject().AddComponent<ui::Text>();
    label.SetFontSize(36);
    label.SetRaycastTarget(false);
    ShowKey(label, messageKey);
    // ButtonsOf finds this row by the name "Buttons", so the two must change together.
    ui::RectTransform& row = ui::RectTransform::Create("Buttons", &rt.gameObject());
    row.SetAnchors({0, 0}, {1, 0});
    row.SetPivot({0.5f, 0});
    row.SetAnchoredPosition({0, 20});
    row.SetSizeDelta({0, 110});
    auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 20;
    layout.childAlignment = ui::TextAnchor::MiddleCenter;
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

// Takes only objects made by Popup: the result of Find is dereferenced unchecked, and Popup is
// what guarantees the child.
GameObject& ButtonsOf(GameObject& popup) {
    return *popup.Find("Buttons");
}

// A line of the screen: the text of `key` with a number of the pod's rules.
void NumberLine(GameObject& parent, const char* name, float y, const char* field, const char* key,
                int size) {
    // y is the distance of the line's top edge from the parent's top, negative downwards. With a
    // height of 60, a line at -105 covers 105 to 165, so the next one fits at -165.
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetAnchoredPosition({0, y});
    rt.SetSizeDelta({0, 60});
    auto& text = rt.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(size);
    text.SetRaycastTarget(false);
    // The class and the field are given as strings, so the compiler doesn't notice when a property
    // of the runner is renamed; the names passed by the callers have to be kept in step by hand.
    rt.gameObject().AddComponent<UIPropertyLocalizedIntText>("GamblingRunner", field).m_key = key;
}

// Keeps the actions hidden while one of the popups is shown: a popup asks for its own answer.
class ActionsUnderPopups final : public engine::Behaviour {
public:
    ActionsUnderPopups() = default;
    // Copies the base part only. The references stay unset in the copy, which therefore does not
    // steer the actions of the screen it was copied from.
    ActionsUnderPopups(const ActionsUnderPopups& other) : engine::Behaviour(other) {}

    // The bar to hide; while unset, Update changes nothing.
    engine::Ref<GameObject> actions;
    // The popups that cover the bar. A reference whose object is gone counts as not shown.
    std::vector<engine::Ref<GameObject>> popups;

protected:
    void Update() override {
        bool covered = false;
        for (const auto& popup : popups) covered = covered || (popup && popup->activeSelf());
        // The bar is wrong exactly when its own active flag equals covered: shown under a popup,
        // or hidden without one. Only then is it switched, so SetActive isn't called every frame.
        if (actions && actions->activeSelf() == covered) actions->SetActive(!covered);
    }
};

// The four capsules in a row, each opening itself.
void BuildCapsules(GamblingBindingManager& r, GameObject& screen) {
    ui::RectTransform& holder = ui::RectTransform::Create("CardButtons", &screen);
    // Four capsules of 240 and three gaps of 30 take 1050 of the 1080 units of width.
    holder.SetSizeDelta({1080, 320});
    holder.SetAnchoredPosition({0, 40});
    auto& layout = holder.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 30;
    layout.childAlignment = ui::TextAnchor::MiddleCenter;
    holder.gameObject().AddComponent<engine::Animator>();
    r.CardButtons = holder.gameObject();
    // Entry c is the registry field for capsule c. The loop below indexes this array with kCards
    // as its limit, so kCards can't grow past the four entries without a new field here.
    engine::Ref<engine::Animator>* animators[] = {&r.ButtonOne, &r.ButtonTwo, &r.ButtonThree,
                                                  &r.ButtonFour};
    for (int c = 0; c < GamblingRunner::kCards; ++c) {
        const std::string name = "Capsule" + std::to_string(c);
        ui::RectTransform& capsule = ui::RectTransform::Create(name, &holder.gameObject());
        capsule.SetSizeDelta({240, 320});
        capsule.gameObject().AddComponent<ui::Image>("UI/Gamble/Capsule");
        *animators[c] = capsule.gameObject().AddComponent<engine::Animator>();
        ui::Text& face = Label(capsule.gameObject(), "Face", 30);
        // The face gets the same index as the click handler below, so that the card shown is the
        // one the tap opens.
        face.gameObject().AddComponent<GambleCardView>(c);
        // c is captured by value: each button keeps its own index after the loop has moved on.
        capsule.gameObject().AddComponent<ui::Button>().onClick.AddListener(
            OnRunner([c](GamblingRunner& runner) { runner.GambleForReward(c); }));
    }
}

// The pod's header at the top: its name, the level, what going on after a steal costs and the
// pot.
void BuildHeader(GameObject& screen) {
    // The header is only a background. Title, level, cost and pot are its siblings, created after
    // it so that they are drawn on top, and all are placed from the top of the screen. The header
    // covers 20 to 320; the title takes 30 to 100, the level 105 to 165, the cost 165 to 225 and
    // the pot 225 to 305. Moving the header doesn't move the lines.
    ui::RectTransform& header = ui::RectTransform::Create("Header", &screen);
    header.SetAnchors({0.5f, 1}, {0.5f, 1});
    header.SetPivot({0.5f, 1});
    header.SetAnchoredPosition({0, -20});
    header.SetSizeDelta({1200, 300});
    header.gameObject().AddComponent<ui::Image>("UI/Gamble/Header");
    ui::RectTransform& title = ui::RectTransform::Create("Title", &screen);
    title.SetAnchors({0, 1}, {1, 1});
    title.SetPivot({0.5f, 1});
    title.SetAnchoredPosition({0, -30});
    title.SetSizeDelta({0, 70});
    auto& name = title.gameObject().AddComponent<ui::Text>();
    name.SetFontSize(52);
    name.SetRaycastTarget(false);
    ShowKey(name, "Gamble.Title");
    NumberLine(screen, "Level", -105, "CurrentGamblingLevel", "Gamble.Level", 36);
    NumberLine(screen, "FailCost", -165, "FailCost", "Gamble.FailCost", 28);
    ui::RectTransform& pot = ui::RectTransform::Create("Pot", &screen);
    pot.SetAnchors({0.5f, 1}, {0.5f, 1});
    pot.SetPivot({0.5f, 1});
    pot.SetAnchoredPosition({0, -225});
    pot.SetSizeDelta({1140, 80});
    auto& potText = pot.gameObject().AddComponent<ui::Text>();
    potText.SetFontSize(30);
    potText.SetRaycastTarget(false);
    // Has to sit on the same object as the text, because GamblePotView finds its output with
    // GetComponent.
    pot.gameObject().AddComponent<GamblePotView>();
}

// The order of creation is also the drawing order: backdrop and header first, then capsules and
// actions, then the popups, and the transition overlay over everything. A new element belongs at
// the place that matches its depth.
void BuildScreen(GamblingBindingManager& r, GameObject& canvas) {
    GameObject& screen = ui::RectTransform::Create("Screen", &canvas).gameObject();
    ui::RectTransform::Of(screen).StretchToParent();
    screen.AddComponent<ui::Image>("UI/Gamble/Backdrop");
    r.Machine = screen.AddChild("Machine").AddComponent<engine::Animator>();
    r.CardDim = screen.AddChild("CardDim").AddComponent<engine::Animator>();
    BuildHeader(screen);
    BuildCapsules(r, screen);

    ui::RectTransform& bar = ui::RectTransform::Create("Actions", &screen);
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetAnchoredPosition({0, 40});
    bar.SetSizeDelta({0, 120});
    auto& layout = bar.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 24;
    layout.childAlignment = ui::TextAnchor::MiddleCenter;
    constexpr engine::Vector2 kButton{250, 96};
    // Continue shows after a won level's reveal and hides once used.
    ui::Button& next = LabelledButton(bar.gameObject(), "Continue", "Gamble.Continue", kButton);
    r.ContinueButton = next.gameObject();
    // The handler holds a reference and tests it before use, so it copes with the button being
    // gone after the runner's call. The button is hidden even when there was no runner to
    // continue.
    engine::Ref<GameObject> continueButton(&next.gameObject());
    next.onClick.AddListener([continueButton] {
        if (GamblingRunner* runner = GamblingRunner::Instance()) runner->ContinueToNextLevel();
        if (continueButton) continueButton->SetActive(false);
    });
    // Hidden from the start; it is shown through the registry's ContinueButton.
    next.gameObject().SetActive(false);
    LabelledButton(bar.gameObject(), "Claim", "Gamble.Claim", kButton)
        .onClick.AddListener(OnRunner([](GamblingRunner& runner) { runner.ClaimRewards(); }));
    LabelledButton(bar.gameObject(), "GiveUp", "Gamble.GiveUp", kButton)
        .onClick.AddListener(OnRunner([](GamblingRunner& runner) { runner.EmptyRewards(); }));
    ui::Button& leave = LabelledButton(bar.gameObject(), "Leave", "Gamble.Leave", kButton);
    auto& control =
        leave.gameObject().AddComponent<GambleSceneSwitch>(GambleSceneSwitch::Target::Main);
    // Leaving goes through the switch component and not straight to the runner, since Press ends
    // the run, shows the overlay and ignores repeated taps.
    engine::Ref<GambleSceneSwitch> target(&control);
    leave.onClick.AddListener([target] {
        if (target) target->Press();
    });
    // The back key leaves the pod, unless a popup waits for its answer.
    leave.gameObject().AddComponent<AndroidBackButton>();

    // The villain's steal: pay to go on, or give the pot up.
    GameObject& steal = Popup("ZeVerezStealPopup", screen, "Gamble.Steal");
    r.ZeVerezStealPopup = steal;
    // Fits between the popup's other parts: the message ends 200 below the top, this line covers
    // 200 to 260, and the button row starts at 310 (440 - 20 - 110).
    NumberLine(steal, "Cost", -200, "FailCost", "Gamble.StealCost", 34);
    LabelledButton(ButtonsOf(steal), "Pay", "Gamble.Pay", kButton)
        .onClick.AddListener(OnRunner([](GamblingRunner& runner) { runner.PayForFail(); }));
    LabelledButton(ButtonsOf(steal), "GiveUp", "Gamble.GiveUp", kButton)
        .onClick.AddListener(OnRunner([](GamblingRunner& runner) { runner.EmptyRewards(); }));

    GameObject& last = Popup("LastLevelReachedPopup", screen, "Gamble.LastLevel");
    r.LastLevelReachedPopup = last;
    LabelledButton(ButtonsOf(last), "Claim", "Gamble.Claim", kButton)
        .onClick.AddListener(OnRunner([](GamblingRunner& runner) { runner.ClaimRewards(); }));

    GameObject& gems = Popup("NotEnoughGemsOverlay", screen, "Gamble.NotEnoughGems");
    r.NotEnoughGemsOverlay = gems;
    engine::Ref<GameObject> gemsOverlay(&gems);
    ui::Button& close = LabelledButton(ButtonsOf(gems), "Close", "Gamble.Close", kButton);
    // This answer only dismisses the notice, so it hides the popup itself and leaves the runner
    // alone.
    close.onClick.AddListener([gemsOverlay] {
        if (gemsOverlay) gemsOverlay->SetActive(false);
    });
    close.gameObject().AddComponent<AndroidBackButton>();

    // Sits on the screen and not on the bar: an inactive object gets no Update, so on the bar it
    // could hide the actions but never bring them back.
    auto& cover = screen.AddComponent<ActionsUnderPopups>();
    cover.actions = bar.gameObject();
    // A popup missing from this list leaves the actions usable beneath it, so a new popup has to
    // be added here too.
    cover.popups = {engine::Ref<GameObject>(steal), engine::Ref<GameObject>(last),
                    engine::Ref<GameObject>(gems)};

    // Created last so that it covers the popups as well.
    r.SceneTransition = Overlay("SceneTransition", screen);
}

}  // namespace

void BuildGambleScene(engine::Scene&) {
    // The event system delivers the touches; without it none of the buttons would react.
    GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<ui::CanvasScaler>();
    // Laid out for 1920 x 1080 and fitted into any screen.
    canvas.AddComponent<CanvasFit>();
    // The registry must exist before BuildScreen, which writes its references while it creates the
    // objects.
    auto& registry = GameObject::Create(GamblingBindingManager::kObjectName)
                         .AddComponent<GamblingBindingManager>();
    BuildScreen(registry, canvas);
}

}  // namespace delve::scenes
