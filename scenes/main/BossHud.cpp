/*
 * Builds the boss fight's display and registers the templates it needs. BuildBossHud registers
 * first and then creates the timer bar, the button for another try and the holder of the reward
 * screens, because the registry and the success manager fetch their templates by path. The timer
 * and the retry button are created once and shown or hidden by bound properties, while the reward
 * panels exist only as templates. Button presses look up the current runner and do nothing if
 * there is none.
 */
#include "scenes/main/BossHud.h"

#include <string>

#include "core/registries/BindingManager.h"
#include "core/ui/bound/UIPropertyInteractable.h"
#include "core/ui/components/AndroidBackButton.h"
#include "core/ui/bound/UIPropertySetActive.h"
#include "core/ui/texts/UIPropertyBigDoubleText.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "scenes/boss/BossTemplates.h"
#include "scenes/ui/Captions.h"
#include "state/tables/Economies.h"
#include "world/boss/BossBattleRunner.h"
#include "world/boss/BossSuccessRunner.h"
#include "world/boss/SuccessBossParent.h"
#include "world/boss/UIBossSuccessManager.h"
#include "world/chunks/ChunkRunner.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

// The parents here are layout groups, which decide the position, so only a size is given. The
// label ignores touches.
ui::Text& Label(GameObject& parent, const char* name, float width, int size) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetSizeDelta({width, 60});
    auto& label = rt.gameObject().AddComponent<ui::Text>();
    label.SetFontSize(size);
    label.SetRaycastTarget(false);
    return label;
}

// A bound value after the icon that says what it is.
template <class Element>
void Value(GameObject& parent, const char* name, const char* icon, const char* cls,
           const char* field, float width) {
    // The icon is created before the text because the horizontal layout places children in the
    // order of creation. It is named after the value, "BossHPIcon" for "BossHP", to keep the
    // siblings apart.
    ui::RectTransform& rt = ui::RectTransform::Create(std::string(name) + "Icon", &parent);
    rt.SetSizeDelta({40, 40});
    rt.gameObject().AddComponent<ui::Image>(icon).SetRaycastTarget(false);
    ui::Text& text = Label(parent, name, width, 30);
    text.SetAlignment(ui::TextAnchor::MiddleLeft);
    // Element must be constructible from a class name and a field name. Both are plain strings, so
    // a renamed runner property has to be changed here by hand.
    text.gameObject().AddComponent<Element>(cls, field);
}

// The name also selects the picture, "UI/Buttons/" followed by the name, so renaming a button
// changes its image path.
ui::Button& Button(GameObject& parent, const char* name, const char* key, float width,
                   int size = 30) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetSizeDelta({width, 64});
    rt.gameObject().AddComponent<ui::Image>(std::string("UI/Buttons/") + name);
    KeyCaption(rt.gameObject(), key, size);
    return rt.gameObject().AddComponent<ui::Button>();
}

// Seconds left, the boss's hit points and the give-up button, shown while the fight is on.
void BossTimer(GameObject& canvas) {
    // Between the hero list and the drill, under the chunk's health bar.
    ui::RectTransform& bar = ui::RectTransform::Create("BossTimer", &canvas);
    bar.SetAnchors({0.5f, 1}, {0.5f, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetAnchoredPosition({0, -130});
    // The width is the exact sum of the content: 100 for the caption, 40 + 60 for the time, 40 +
    // 140 for the health and 140 for the button make 520, five gaps of 8 add 40 and the side
    // padding adds 24, giving 584. Widening one element means widening the bar.
    bar.SetSizeDelta({584, 80});
    bar.gameObject().AddComponent<ui::Image>("UI/Boss/TimerBar");
    auto& layout = bar.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.padding = {12, 12, 6, 6};
    layout.spacing = 8;
    layout.childAlignment = ui::TextAnchor::MiddleCenter;
    bar.gameObject().AddComponent<UIPropertySetActive>("BossBattleRunner", "BossBattleActive");
    ShowKey(Label(bar.gameObject(), "Caption", 100, 30), "Hud.Boss");
    Value<UIPropertyIntText>(bar.gameObject(), "SecondsLeft", "UI/Icons/Timer", "BossBattleRunner",
                             "BattleSecondsLeft", 60);
    Value<UIPropertyBigDoubleText>(bar.gameObject(), "BossHP", "UI/Icons/BossHealth",
                                   "BossBattleRunner", "BossCurrentHP", 140);
    // Giving up takes the same path as a lost fight, through LoseBossBattle.
    Button(bar.gameObject(), "GiveUp", "Hud.Boss.GiveUp", 140, 26).onClick.AddListener([] {
        if (BossBattleRunner* boss = BossBattleRunner::Instance()) boss->LoseBossBattle();
    });
}

// Offered while a boss is owed and none stands on the field.
void FightAgain(GameObject& canvas) {
    ui::RectTransform& holder = ui::RectTransform::Create("BossFightAgain", &canvas);
    holder.SetAnchors({0.5f, 1}, {0.5f, 1});
    holder.SetPivot({0.5f, 1});
    // The timer covers 130 to 210 below the top edge, so this starts 20 under it and the two don't
    // overlap.
    holder.SetAnchoredPosition({0, -230});
    holder.SetSizeDelta({360, 72});
    // The binding sits on the holder, so the button inside appears and disappears with it.
    holder.gameObject().AddComponent<UIPropertySetActive>("BossBattleRunner", "TryBossAvailable");
    Button(holder.gameObject(), "FightAgain", "Hud.Boss.FightAgain", 360).onClick.AddListener([] {
        if (ChunkRunner* chunks = ChunkRunner::Instance()) chunks->TryBossAgain();
    });
}

// Turns a template's root into a popup with a title. The title is the first child of the vertical
// layout, so what the caller adds afterwards is stacked beneath it.
void Panel(GameObject& root, const char* titleKey) {
    ui::RectTransform& rt = ui::RectTransform::Of(root);
    rt.SetSizeDelta({760, 520});
    root.AddComponent<ui::Image>("UI/Popups/Panel");
    auto& layout = root.AddComponent<ui::VerticalLayoutGroup>();
    layout.spacing = 20;
    layout.childAlignment = ui::TextAnchor::MiddleCenter;
    ShowKey(Label(root, "Title", 700, 48), titleKey);
}

void RegisterRewardPanels(engine::Resources& resources) {
    // The lambda describes how to fill a root object. It captures nothing, so it can run long
    // after this function has returned.
    resources.RegisterTemplate(UIBossSuccessManager::kRewardPanelPath, [](GameObject& root) {
        Panel(root, "Hud.Boss.Beaten");
        ui::Button& collect = Button(root, "Collect", "Hud.Collect", 260);
        // The button can be pressed only while the runner reports that the reward can be applied.
        collect.gameObject().AddComponent<UIPropertyInteractable>("BossSuccessRunner",
                                                                  "ApplyAvailable");
        // The back key takes the reward as the button does.
        collect.gameObject().AddComponent<AndroidBackButton>();
        // Finds the button created above by its name, so both uses of "Collect" must stay equal.
        root.Find("Collect")->GetComponent<ui::Button>()->onClick.AddListener([] {
            if (BossSuccessRunner* success = BossSuccessRunner::Instance()) success->Collect();
        });
    });
    resources.RegisterTemplate(UIBossSuccessManager::kCompanionPanelPath, [](GameObject& root) {
        Panel(root, "Hud.Boss.CompanionFree");
        ui::RectTransform& figure = ui::RectTransform::Create("Companion", &root);
        // With this height the column needs 60 + 20 + 240 + 20 + 64 = 404 of the panel's 520
        // units.
        figure.SetSizeDelta({300, 240});
        figure.gameObject().AddComponent<SuccessBossParent>();
        ui::Button& add = Button(root, "AddToTeam", "Hud.Boss.AddToTeam", 300);
        add.onClick.AddListener([] {
            if (BossSuccessRunner* success = BossSuccessRunner::Instance()) success->AddToTeam();
        });
        add.gameObject().AddComponent<AndroidBackButton>();
    });
}

}  // namespace

void BuildBossHud(GameObject& canvas, BindingManager& registry) {
    engine::Resources& resources = engine::Resources::Current();
    const auto& heroes = Economies::Instance().Heroes();
    // The hero table may be absent; the templates are then registered with a count of zero instead
    // of reading through an empty pointer.
    RegisterBossTemplates(resources, heroes ? static_cast<int>(heroes->size()) : 0);
    RegisterRewardPanels(resources);
    // Looked up by path, so this has to follow the registration above.
    registry.DynamiteTemplate = resources.GetTemplate(kDynamitePath);

    BossTimer(canvas);
    FightAgain(canvas);
    // The reward screens stand over the rest of the display.
    ui::RectTransform& holder = ui::RectTransform::Create("BossSuccess", &canvas);
    // The holder fills the canvas, so the panels get the whole screen to be placed in and not just
    // the area of the timer.
    holder.StretchToParent();
    registry.BossSuccessManager = holder.gameObject().AddComponent<UIBossSuccessManager>(
        resources.GetTemplate(UIBossSuccessManager::kRewardPanelPath),
        resources.GetTemplate(UIBossSuccessManager::kCompanionPanelPath));
}

}  // namespace delve::scenes
