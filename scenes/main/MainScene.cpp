#include "scenes/main/MainScene.h"
#include "scenes/creatures/CreatureTemplates.h"
#include "scenes/feedback/FeedbackTemplates.h"

#include <string>

#include "core/config/EnumNames.h"
#include "core/helpers/SimplePoolManager.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/ui/bound/UIPropertyInteractable.h"
#include "core/ui/bound/UIPropertySetActive.h"
#include "core/ui/texts/UIPropertyBigDoubleRollingText.h"
#include "core/ui/texts/UIPropertyBigDoubleText.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "core/ui/texts/UIPropertyText.h"
#include "economy/chests/ChestRunner.h"
#include "economy/heroes/HeroRunnerContext.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/skills/SkillRunnerContext.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "scenes/audio/SoundBank.h"
#include "scenes/main/BossHud.h"
#include "scenes/main/CollectableSpots.h"
#include "scenes/main/EditorEntryHud.h"
#include "scenes/main/GambleHud.h"
#include "scenes/main/GearHud.h"
#include "scenes/main/GoalHud.h"
#include "scenes/main/HeroListFold.h"
#include "scenes/main/HudLayout.h"
#include "scenes/main/LevelSkipScreens.h"
#include "scenes/main/MaterialHints.h"
#include "scenes/main/PopupParts.h"
#include "scenes/main/PrestigeHud.h"
#include "scenes/main/StartAdventureButton.h"
#include "scenes/ui/CanvasFit.h"
#include "scenes/world/BlockTemplates.h"
#include "scenes/world/ChunkTemplates.h"
#include "scenes/world/MainWorld.h"
#include "services/ads/AdRunner.h"
#include "state/tables/Economies.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraShake.h"
#include "world/events/DrillRunner.h"
#include "world/flyins/FloatingText.h"
#include "world/input/SwipeInput.h"
#include "world/progress/UIWelcomeBack.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

// The heads-up display in canvas units of its 1920 x 1080 design: the counters' bar along the
// top, the hero list down the left, the skill cards along the foot; the corridor between them.
constexpr float kHudMargin = 16.0f;
constexpr float kHudBarHeight = 96.0f;
constexpr float kHeroListWidth = 680.0f;
constexpr float kHeroRowHeight = 60.0f;
constexpr float kSkillCardWidth = 240.0f;
constexpr float kSkillCardHeight = 112.0f;
constexpr float kRewardPanelWidth = 640.0f;
constexpr engine::Color kPlainButtonColor(0.28f, 0.36f, 0.55f, 1.0f);

// An anchor the registry holds as a scene object (or a transform).
void Anchor(engine::Ref<GameObject>& field, const char* name, GameObject& parent) {
    field = parent.AddChild(name);
}

// An interface anchor: a full-screen element under the canvas, hidden until shown.
GameObject& Overlay(const char* name, GameObject& parent) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.StretchToParent();
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

void Holder(engine::Ref<UIPopupManager>& field, const char* name, GameObject& parent) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.StretchToParent();
    field = rt.gameObject().AddComponent<UIPopupManager>();
}

// A place for an anchor whose component arrives with its feature: the named object only.
void Placeholder(const char* name, GameObject& parent) {
    parent.AddChild(name);
}

// The blocks, the hand-made chunks and the floating texts of the text pools.
void RegisterTemplates() {
    engine::Resources& resources = engine::Resources::Current();
    RegisterBlockTemplates(resources);
    RegisterChunkTemplates(resources);
    RegisterCreatureTemplates(resources, HeroTeamRunner::NumHeroes());
    RegisterFeedbackTemplates(resources);
    engine::Resources::Current().RegisterTemplate(kFloatingTextTemplate, [](GameObject& root) {
        ui::RectTransform& rt = ui::RectTransform::Of(root);
        rt.SetSizeDelta({200, 60});
        root.AddComponent<FloatingText>().target = root.AddComponent<ui::Text>();
    });
}

engine::Ref<SimplePoolManager> Pool(const char* name, GameObject& parent) {
    return parent.AddChild(name).AddComponent<SimplePoolManager>(
        engine::Resources::Current().GetTemplate(kFloatingTextTemplate));
}

GameObject& BuildCanvas() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<ui::CanvasScaler>();
    // Laid out for 1920 x 1080 and fitted into any screen.
    canvas.AddComponent<CanvasFit>();
    return canvas;
}

// The backdrop of a panel of the heads-up display: dark and see-through.
void Backdrop(GameObject& panel, const char* sprite) {
    auto& image = panel.AddComponent<ui::Image>(sprite);
    image.SetColor(engine::Color(0.07f, 0.08f, 0.12f, 0.72f));
}

// A caption over a button, not in the way of its clicks.
void Caption(GameObject& button, const char* text, int size) {
    ui::RectTransform& label = ui::RectTransform::Create("Label", &button);
    label.StretchToParent();
    auto& caption = label.gameObject().AddComponent<ui::Text>(text);
    caption.SetFontSize(size);
    caption.SetRaycastTarget(false);
}

// One counter of the heads-up display: an icon and a text bound to a field of the player record.
template <class Element>
void Counter(GameObject& bar, const char* name, const char* field, const char* icon,
             const engine::Color& tint, const char* cls = "PlayerData") {
    ui::RectTransform& slot = ui::RectTransform::Create(name, &bar);
    slot.SetSizeDelta({250, 72});
    ui::RectTransform& image = ui::RectTransform::Create("Icon", &slot.gameObject());
    image.SetAnchors({0, 0.5f}, {0, 0.5f});
    image.SetPivot({0, 0.5f});
    image.SetSizeDelta({56, 56});
    image.gameObject().AddComponent<ui::Image>(icon).SetColor(tint);
    ui::RectTransform& label = ui::RectTransform::Create("Value", &slot.gameObject());
    label.StretchToParent();
    label.SetSizeDelta({-68, 0});
    label.SetAnchoredPosition({34, 0});
    auto& text = label.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(40);
    text.SetAlignment(ui::TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    label.gameObject().AddComponent<Element>(cls, field);
}

// Opens the first stocked chest: normal, then silver, then gold. Usable while any is stocked.
void ChestButton(GameObject& bar) {
    ui::RectTransform& button = ui::RectTransform::Create("ChestButton", &bar);
    button.SetSizeDelta({150, 72});
    button.gameObject()
        .AddComponent<ui::Image>("UI/Buttons/Chest")
        .SetColor(engine::Color(0.62f, 0.42f, 0.2f, 1.0f));
    button.gameObject().AddComponent<UIPropertyInteractable>("ChestRunner", "HaveFreeChestsToOpen");
    Caption(button.gameObject(), "Chest", 32);
    button.gameObject().AddComponent<ui::Button>().onClick.AddListener([] {
        ChestRunner* chests = ChestRunner::Instance();
        if (chests == nullptr) return;
        if (chests->CanOpenNormalChest.Value()) {
            chests->OpenNormalChest();
        } else if (chests->CanOpenSilverChest.Value()) {
            chests->OpenSilverChest();
        } else if (chests->CanOpenGoldChest.Value()) {
            chests->OpenGoldChest();
        }
    });
}

// The chunk's health as a bar under the counters, centred over the corridor.
void BuildChunkHealthBar(GameObject& canvas) {
    ui::RectTransform& bar = ui::RectTransform::Create("ChunkHealthBar", &canvas);
    bar.SetAnchors({0.5f, 1}, {0.5f, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetAnchoredPosition({0, -kHudBarHeight - 10});
    bar.SetSizeDelta({560, 26});
    auto& back = bar.gameObject().AddComponent<ui::Image>("UI/Hud/HealthBack");
    back.SetColor(engine::Color(0.1f, 0.1f, 0.1f, 0.8f));
    back.SetRaycastTarget(false);
    ui::RectTransform& fill = ui::RectTransform::Create("Fill", &bar.gameObject());
    fill.StretchToParent();
    fill.SetSizeDelta({-6, -6});
    auto& image = fill.gameObject().AddComponent<ui::Image>("UI/Hud/HealthFill");
    image.SetColor(engine::Color(0.85f, 0.2f, 0.2f, 1.0f));
    image.SetType(ui::Image::Type::Filled);
    image.SetFillMethod(ui::Image::FillMethod::Horizontal);
    image.SetRaycastTarget(false);
    fill.gameObject().AddComponent<ChunkHealthFill>();
}

// The counters along the top edge: coins, gems, keys, the chunk and its health left, and the
// chest button.
void BuildHud(GameObject& canvas) {
    ui::RectTransform& bar = ui::RectTransform::Create("Hud", &canvas);
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, kHudBarHeight});
    Backdrop(bar.gameObject(), "UI/Hud/Bar");
    auto& layout = bar.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.padding = {24, 24, 12, 12};
    layout.spacing = 24;
    layout.childAlignment = ui::TextAnchor::MiddleCenter;
    // Coins roll up to the wallet's balance; the other counters show theirs at once.
    Counter<UIPropertyBigDoubleRollingText>(bar.gameObject(), "Coins", "Coins", "UI/Icons/Coin",
                                            engine::Color(0.95f, 0.78f, 0.18f, 1.0f));
    Counter<UIPropertyIntText>(bar.gameObject(), "Gems", "Gems", "UI/Icons/Gem",
                               engine::Color(0.3f, 0.85f, 0.55f, 1.0f));
    Counter<UIPropertyIntText>(bar.gameObject(), "Keys", "Keys", "UI/Icons/Key",
                               engine::Color(0.75f, 0.75f, 0.8f, 1.0f));
    Counter<UIPropertyIntText>(bar.gameObject(), "Chunk", "MainChunk", "UI/Icons/Chunk",
                               engine::Color(0.55f, 0.4f, 0.28f, 1.0f));
    Counter<UIPropertyBigDoubleText>(bar.gameObject(), "ChunkHealth", "CurrentChunkHealth",
                                     "UI/Icons/ChunkHealth", engine::Color(0.85f, 0.2f, 0.2f, 1.0f),
                                     "ChunkRunner");
    ChestButton(bar.gameObject());
    BuildChunkHealthBar(canvas);
}

// One text of a hero row, bound to a field of one of the hero's runners.
template <class Element>
void HeroField(GameObject& row, const char* name, const char* cls, const char* field, float width) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &row);
    rt.SetSizeDelta({width, kHeroRowHeight});
    auto& text = rt.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(30);
    text.SetAlignment(ui::TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    rt.gameObject().AddComponent<Element>(cls, field);
}

// The hero list down the left edge, clear of the corridor: per hero its level, damage and
// upgrade cost, and a button that buys the chosen upgrade step.
void BuildHeroList(GameObject& canvas) {
    ui::RectTransform& list = ui::RectTransform::Create("Heroes", &canvas);
    list.SetAnchors({0, 1}, {0, 1});
    list.SetPivot({0, 1});
    list.SetAnchoredPosition({kHudMargin, -kHudBarHeight - kHudMargin});
    list.SetSizeDelta({kHeroListWidth, 0});
    auto& layout = list.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.spacing = 8;
    list.gameObject().AddComponent<HeroListFold>();
    const auto& heroes = Economies::Instance().Heroes();
    const int count = heroes ? static_cast<int>(heroes->size()) : 0;
    for (int h = 0; h < count; ++h) {
        ui::RectTransform& row =
            ui::RectTransform::Create("Hero" + std::to_string(h), &list.gameObject());
        row.SetSizeDelta({kHeroListWidth, kHeroRowHeight});
        Backdrop(row.gameObject(), "UI/Heroes/Row");
        auto& rowLayout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
        rowLayout.padding = {12, 6, 0, 0};
        rowLayout.spacing = 10;
        rowLayout.childAlignment = ui::TextAnchor::MiddleLeft;
        auto& context = row.gameObject().AddComponent<HeroRunnerContext>(h);
        HeroField<UIPropertyIntText>(row.gameObject(), "Level", "HeroRunner", "Level", 70);
        HeroField<UIPropertyBigDoubleText>(row.gameObject(), "Damage", "HeroDamageRunner", "Damage",
                                           130);
        HeroField<UIPropertyBigDoubleText>(row.gameObject(), "Cost", "HeroCostRunner", "Cost", 130);
        ui::RectTransform& button = ui::RectTransform::Create("Upgrade", &row.gameObject());
        button.SetSizeDelta({180, kHeroRowHeight - 8});
        button.gameObject()
            .AddComponent<ui::Image>("UI/Buttons/Upgrade")
            .SetColor(engine::Color(0.25f, 0.6f, 0.3f, 1.0f));
        button.gameObject().AddComponent<UIPropertyInteractable>("HeroCostRunner",
                                                                 "UpgradeAvailable");
        Caption(button.gameObject(), "Level up", 28);
        engine::Ref<HeroRunnerContext> target(&context);
        button.gameObject().AddComponent<ui::Button>().onClick.AddListener([target] {
            if (target) target->OnHeroUpgrade();
        });
        // Feeds the hero's berries once they reach its next tier, shown only then.
        ui::RectTransform& evolve = ui::RectTransform::Create("Evolve", &row.gameObject());
        evolve.SetSizeDelta({110, kHeroRowHeight - 8});
        evolve.gameObject()
            .AddComponent<ui::Image>("UI/Buttons/Evolve")
            .SetColor(engine::Color(0.6f, 0.3f, 0.6f, 1.0f));
        evolve.gameObject().AddComponent<UIPropertySetActive>("HeroRunner", "TierUpAvailable");
        Caption(evolve.gameObject(), "Evolve", 26);
        evolve.gameObject().AddComponent<ui::Button>().onClick.AddListener([target] {
            if (target) target->OnFeedBerries();
        });
    }
}

// A button of a skill card that calls one operation of the card's context.
ui::RectTransform& SkillButton(GameObject& card, const char* name, const char* interactableField,
                               const char* label, SkillRunnerContext& context,
                               void (SkillRunnerContext::*call)()) {
    ui::RectTransform& button = ui::RectTransform::Create(name, &card);
    button.SetSizeDelta({44, 44});
    button.gameObject()
        .AddComponent<ui::Image>(std::string("UI/Buttons/Skill") + name)
        .SetColor(engine::Color(0.3f, 0.45f, 0.75f, 1.0f));
    button.gameObject().AddComponent<UIPropertyInteractable>("SkillRunner", interactableField);
    Caption(button.gameObject(), label, 22);
    engine::Ref<SkillRunnerContext> target(&context);
    button.gameObject().AddComponent<ui::Button>().onClick.AddListener([target, call] {
        if (target) (target.Get()->*call)();
    });
    return button;
}

// One text of a skill card, bound to a field of the card's skill.
template <class Element>
void SkillField(GameObject& row, const char* name, const char* field, float width) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &row);
    rt.SetSizeDelta({width, 40});
    auto& text = rt.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(22);
    text.SetAlignment(ui::TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    rt.gameObject().AddComponent<Element>("SkillRunner", field);
}

// A state badge of a skill card, shown while its flag is true.
void SkillBadge(GameObject& card, const char* name, const char* flag) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &card);
    rt.SetSizeDelta({80, 44});
    auto& text = rt.gameObject().AddComponent<ui::Text>(name);
    text.SetFontSize(20);
    text.SetRaycastTarget(false);
    rt.gameObject().AddComponent<UIPropertySetActive>("SkillRunner", flag);
}

// A line of a skill card: its parts side by side.
GameObject& SkillLine(const char* name, GameObject& card) {
    ui::RectTransform& line = ui::RectTransform::Create(name, &card);
    line.SetSizeDelta({kSkillCardWidth - 12, 44});
    auto& layout = line.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 4;
    layout.childAlignment = ui::TextAnchor::MiddleLeft;
    return line.gameObject();
}

// The skill cards in a row along the foot of the screen, under the corridor: per skill its name,
// stock, seconds left of the activity and of the cooldown on one line; a badge for its state
// (ready, active, cooling down, locked) and the buttons that activate it, buy more with gems and
// watch its ad on the next.
void BuildSkillCards(GameObject& canvas) {
    constexpr int kCards = static_cast<int>(SkillsEnum::NumSkills);
    ui::RectTransform& bar = ui::RectTransform::Create("Skills", &canvas);
    bar.SetAnchors({0.5f, 0}, {0.5f, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetAnchoredPosition({0, kHudMargin});
    bar.SetSizeDelta({kCards * kSkillCardWidth + (kCards - 1) * 10.0f, kSkillCardHeight});
    auto& layout = bar.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 10;
    for (int i = 0; i < kCards; ++i) {
        const auto skill = static_cast<SkillsEnum>(i);
        ui::RectTransform& card = ui::RectTransform::Create(ToString(skill), &bar.gameObject());
        card.SetSizeDelta({kSkillCardWidth, kSkillCardHeight});
        Backdrop(card.gameObject(), "UI/Skills/Card");
        auto& cardLayout = card.gameObject().AddComponent<ui::VerticalLayoutGroup>();
        cardLayout.padding = {6, 6, 6, 6};
        cardLayout.spacing = 4;
        auto& context = card.gameObject().AddComponent<SkillRunnerContext>(skill);
        GameObject& top = SkillLine("Counts", card.gameObject());
        SkillField<UIPropertyText>(top, "Name", "LocalizedName", 92);
        SkillField<UIPropertyIntText>(top, "Amount", "Amount", 30);
        SkillField<UIPropertyIntText>(top, "SecondsLeft", "SecondsLeft", 44);
        SkillField<UIPropertyIntText>(top, "CooldownSeconds", "CooldownSeconds", 50);
        GameObject& bottom = SkillLine("Actions", card.gameObject());
        SkillBadge(bottom, "Ready", "Available");
        SkillBadge(bottom, "Active", "Active");
        SkillBadge(bottom, "Cooldown", "Cooldown");
        SkillBadge(bottom, "Locked", "Locked");
        SkillButton(bottom, "Activate", "Available", "Go", context,
                    &SkillRunnerContext::OnSkillActivated);
        SkillButton(bottom, "BuyMore", "CanAffordPurchase", "Buy", context,
                    &SkillRunnerContext::OnBuyMore);
        SkillButton(bottom, "WatchAd", "AdAvailable", "Ad", context,
                    &SkillRunnerContext::OnWatchAd);
    }
}

// A labelled button of a timed reward, usable while the runner's flag is true.
ui::Button& RewardButton(GameObject& panel, const char* name, const char* cls, const char* flag,
                         const char* label) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &panel);
    rt.SetSizeDelta({180, 64});
    rt.gameObject()
        .AddComponent<ui::Image>(std::string("UI/Buttons/") + name)
        .SetColor(engine::Color(0.25f, 0.6f, 0.3f, 1.0f));
    rt.gameObject().AddComponent<UIPropertyInteractable>(cls, flag);
    Caption(rt.gameObject(), label, 30);
    return rt.gameObject().AddComponent<ui::Button>();
}

// A panel of a timed reward: a text bound to the runner and its buttons side by side, anchored
// at `anchor` of the screen.
GameObject& RewardPanel(GameObject& canvas, const char* name, const engine::Vector2& anchor,
                        const engine::Vector2& position, const char* cls, const char* field) {
    ui::RectTransform& panel = ui::RectTransform::Create(name, &canvas);
    panel.SetAnchors(anchor, anchor);
    panel.SetPivot(anchor);
    panel.SetAnchoredPosition(position);
    panel.SetSizeDelta({kRewardPanelWidth, 84});
    Backdrop(panel.gameObject(), "UI/Hud/Panel");
    auto& layout = panel.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.padding = {16, 16, 10, 10};
    layout.spacing = 12;
    layout.childAlignment = ui::TextAnchor::MiddleLeft;
    ui::RectTransform& value = ui::RectTransform::Create("Value", &panel.gameObject());
    value.SetSizeDelta({kRewardPanelWidth - 2 * 180 - 56, 64});
    auto& text = value.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(34);
    text.SetRaycastTarget(false);
    if (std::string(field) == "Coins") {
        value.gameObject().AddComponent<UIPropertyBigDoubleText>(cls, field);
    } else {
        value.gameObject().AddComponent<UIPropertyText>(cls, field);
    }
    return panel.gameObject();
}

// The welcome-back offer in the middle of the screen while offline coins wait: the amount,
// collect, and double by ad.
void BuildWelcomeBack(GameObject& canvas) {
    GameObject& panel =
        RewardPanel(canvas, "WelcomeBack", {0.5f, 0.5f}, {0, 0}, "WelcomeBackRunner", "Coins");
    panel.AddComponent<UIPropertySetActive>("WelcomeBackRunner", "WelcomeBackAvailable");
    auto& collect = panel.AddComponent<UIWelcomeBack>();
    engine::Ref<UIWelcomeBack> target(&collect);
    RewardButton(panel, "Collect", "WelcomeBackRunner", "WelcomeBackAvailable", "Collect")
        .onClick.AddListener([target] {
            if (target) target->OnWelcomeBack();
        });
    RewardButton(panel, "Double", "WelcomeBackRunner", "DoubleAdAvailable", "x2")
        .onClick.AddListener([] {
            if (AdRunner* ads = AdRunner::Instance()) ads->ShowAd(AdPlacement::DailyDouble);
        });
}

// The drill in the upper-right corner: its time left, collect once it has run out, and another
// drill ad.
void BuildDrill(GameObject& canvas) {
    GameObject& panel =
        RewardPanel(canvas, "Drill", {1, 1}, {-kHudMargin, -kHudBarHeight - kHudMargin},
                    "DrillRunner", "DurationLeft");
    RewardButton(panel, "Collect", "DrillRunner", "DrillCollectable", "Collect")
        .onClick.AddListener([] {
            if (DrillRunner* drill = DrillRunner::Instance()) drill->CollectDrillReward();
        });
    RewardButton(panel, "Ad", "DrillRunner", "DrillAdAvailable", "Drill").onClick.AddListener([] {
        if (AdRunner* ads = AdRunner::Instance()) ads->ShowAd(AdPlacement::Drill);
    });
}

// Where the pieces of the heads-up display built in their own files stand on the 1920 x 1080
// design, so that the screen's layout is decided in one place and the corridor stays clear:
// the boss timer under the health bar, the tutorial goal and the level skips over the skill
// cards, and down the right edge the drill, the level editor, the collectable spots, the fortune
// pod and the gear button. A piece that is not built is left out.
void PlaceHudPieces(GameObject& canvas) {
    struct Place {
        const char* name;
        engine::Vector2 anchor;  // also the pivot
        engine::Vector2 position;
        engine::Vector2 size;  // zero: the piece keeps its own
    };
    constexpr float kFoot = kHudMargin + kSkillCardHeight + 10.0f;
    constexpr float kUnderHealthBar = -kHudBarHeight - 48.0f;
    const Place places[] = {
        {"BossTimer", {0.5f, 1}, {0, kUnderHealthBar}, {}},
        {"BossFightAgain", {0.5f, 1}, {0, kUnderHealthBar - 100.0f}, {}},
        {"Goal", {0.5f, 0}, {0, kFoot}, {1040, 110}},
        {"LevelSkip", {0.5f, 0}, {0, kFoot + 120.0f}, {820, 100}},
        {"LevelEditorButton", {1, 1}, {-kHudMargin, -kHudBarHeight - 116.0f}, {}},
        {"FortunePod", {1, 0}, {-kHudMargin, 300}, {}},
    };
    for (const Place& place : places) {
        GameObject* piece = canvas.Find(place.name);
        ui::RectTransform* rt =
            piece != nullptr ? piece->GetComponent<ui::RectTransform>() : nullptr;
        if (rt == nullptr) continue;
        rt->SetAnchors(place.anchor, place.anchor);
        rt->SetPivot(place.anchor);
        rt->SetAnchoredPosition(place.position);
        if (place.size.x > 0.0f) rt->SetSizeDelta(place.size);
    }
    // Buttons whose picture has no tint of its own: until their art exists they would be white
    // boxes behind white captions.
    for (ui::Button* button : canvas.GetComponentsInChildren<ui::Button>(true)) {
        ui::Image* image = button->GetComponent<ui::Image>();
        if (image != nullptr && image->color() == engine::Color::white()) {
            image->SetColor(kPlainButtonColor);
        }
    }
}

// A popup of a timed reward: a text bound to the runner and a button that closes it.
void RegisterRewardPopup(const char* path, const char* cls, const char* field, bool bigNumber) {
    engine::Resources::Current().RegisterTemplate(path, [cls, field, bigNumber](GameObject& root) {
        PopupPanel(root, 700, 400);
        PopupValue(root, cls, field, bigNumber, 0);
        PopupClose(root, -140);
    });
}

// A popup that tells the player of something new: its line and a button that closes it.
void RegisterNoticePopup(const char* path, const char* line) {
    engine::Resources::Current().RegisterTemplate(path, [line](GameObject& root) {
        PopupPanel(root, 700, 300);
        PopupLine(root, "Value", line, 50);
        PopupClose(root, -90);
    });
}

// The popups the welcome-back and drill runners show, on their holders.
void BuildTimedRewardPopups(BindingManager& r) {
    RegisterRewardPopup("UI/Popups/WelcomeBack", "WelcomeBackRunner", "Coins", true);
    RegisterRewardPopup("UI/Popups/WelcomeBackCollected", "WelcomeBackRunner", "CollectedCoins",
                        true);
    RegisterRewardPopup("UI/Popups/Drill", "DrillRunner", "DurationLeft", false);
    const engine::Resources& resources = engine::Resources::Current();
    const auto place = [](engine::Ref<UIPopupManager>& holder, engine::Prefab popup) {
        if (UIPopupManager* manager = holder.Get()) manager->m_popupTemplate = std::move(popup);
    };
    place(r.WelcomeBackParent, resources.GetTemplate("UI/Popups/WelcomeBack"));
    place(r.WelcomeBackDoneParent, resources.GetTemplate("UI/Popups/WelcomeBackCollected"));
    place(r.WelcomeBackSuccessParent, resources.GetTemplate("UI/Popups/WelcomeBackCollected"));
    place(r.DrillEntryParent, resources.GetTemplate("UI/Popups/Drill"));
    place(r.DrillSuccessParent, resources.GetTemplate("UI/Popups/Drill"));
    RegisterNoticePopup("UI/Popups/LevelEditorUnlocked", "Level editor unlocked");
    place(r.LevelEditorUnlockedParent, resources.GetTemplate("UI/Popups/LevelEditorUnlocked"));
    RegisterNoticePopup("UI/Popups/KeyTutorial", "Keys drop from blocks: they open chests");
    place(r.KeyTutorialParent, resources.GetTemplate("UI/Popups/KeyTutorial"));
    RegisterNoticePopup("UI/Popups/BerryTutorial", "Berries drop from blocks: they evolve heroes");
    place(r.BerryTutorialParent, resources.GetTemplate("UI/Popups/BerryTutorial"));
    RegisterNoticePopup("UI/Popups/PrestigeLoading", "A new run begins");
    place(r.PrestigeLoadingParent, resources.GetTemplate("UI/Popups/PrestigeLoading"));
}

// The camera rig: it stands at the origin of the chunk on the playfield and moves one chunk's
// depth per forward move; its camera looks down the corridor from above and behind, so the
// whole floor of a chunk and its stacks are in view of a portrait screen.
void BuildCameraRig(BindingManager& r, GameObject& cameras) {
    GameObject& rig = cameras.AddChild("CameraCtrl");
    r.CameraAnimator = rig.AddComponent<engine::Animator>();
    r.CameraCtrl = rig.AddComponent<CameraController>();
    GameObject& view = rig.AddChild("PerspCamera");
    view.SetTag(engine::Camera::kMainCameraTag);
    view.AddComponent<engine::Camera>();
    view.AddComponent<CameraFraming>();
    view.transform().SetLocalPosition(kCameraOffset);
    view.transform().LookAt(rig.transform().position() + kCameraAim);
    view.AddComponent<CameraShake>();
    r.PerspCamera = view;
}

// The object that turns the finger into taps on the world.
void BuildWorldInput() {
    GameObject::Create("SwipeInput").AddComponent<SwipeInput>();
}

// Every anchor of the main registry, as a named object; components that exist are on them.
void BuildRegistry(BindingManager& r, GameObject& canvas) {
    GameObject& cameras = GameObject::Create("Cameras");
    BuildCameraRig(r, cameras);
    for (const char* name : {"Blur", "UICamera", "MapCamera"}) {
        Placeholder(name, cameras);
    }

    GameObject& world = GameObject::Create("World");
    Anchor(r.EntryClouds, "EntryClouds", world);
    Anchor(r.BlockContainer, "BlockContainer", world);
    Anchor(r.BiomeContainer, "BiomeContainer", world);
    Anchor(r.Tornado, "Tornado", world);
    r.TornadoDamageNode = r.Tornado->AddChild("TornadoDamageNode");
    r.Tornado->SetActive(false);
    r.PlusTextsPool = Pool("PlusTextsPool", world);
    r.CritTextsPool = Pool("CritTextsPool", world);
    for (const char* name :
         {"CoinsTarget", "KeysTargetFromSwipe", "GrassTarget", "DirtTarget", "WoodTarget",
          "StoneTarget", "MetalTarget", "GoldTarget", "BiomeList", "ChapterList"}) {
        Placeholder(name, world);
    }

    r.UI = canvas.GetComponent<ui::Canvas>();
    GameObject& screens = ui::RectTransform::Create("Screens", &canvas).gameObject();
    ui::RectTransform::Of(screens).StretchToParent();
    for (const char* name :
         {"CompanionInfoManager", "SkillInfoManager", "PerkInfoManager", "CompanionEvolveManager",
          "BossSuccessManager", "PrestigeBagContent", "GearInfoManager", "IngameNotifications",
          "MapJelly", "UICoinsTarget", "UICardsTarget", "UIRelicsTarget", "UIGemsTarget",
          "UIKeysTarget", "UIBerryTarget", "UIChestsTarget"}) {
        Placeholder(name, screens);
    }
    r.UITextsPool = Pool("UITextsPool", screens);
    r.ShopButton = Overlay("ShopButton", screens).AddComponent<ui::Toggle>();
    r.ShopButton->gameObject().SetActive(true);

    Holder(r.HeroInfoManager, "HeroInfoManager", screens);
    Holder(r.WelcomeBackParent, "WelcomeBackParent", screens);
    Holder(r.WelcomeBackSuccessParent, "WelcomeBackSuccessParent", screens);
    Holder(r.WelcomeBackDoneParent, "WelcomeBackDoneParent", screens);
    Holder(r.PrestigeLoadingParent, "PrestigeLoadingParent", screens);
    Holder(r.KeyChestOpeningParent, "KeyChestOpeningParent", screens);
    Holder(r.GiftRewardParent, "GiftRewardParent", screens);
    Holder(r.GoldenHammerEntryParent, "GoldenHammerEntryParent", screens);
    Holder(r.GoldenHammerSuccessParent, "GoldenHammerSuccessParent", screens);
    Holder(r.HeroLevelParent, "HeroLevelParent", screens);
    Holder(r.FacebookConnectionSuccessParent, "FacebookConnectionSuccessParent", screens);
    Holder(r.FacebookInviteSuccessParent, "FacebookInviteSuccessParent", screens);
    Holder(r.FacebookRelinkParent, "FacebookRelinkParent", screens);
    Holder(r.DrillSuccessParent, "DrillSuccessParent", screens);
    Holder(r.DrillEntryParent, "DrillEntryParent", screens);
    Holder(r.BerryTutorialParent, "BerryTutorialParent", screens);
    Holder(r.KeyTutorialParent, "KeyTutorialParent", screens);
    Holder(r.GoatEntryParent, "GoatEntryParent", screens);
    Holder(r.GoatConfirmParent, "GoatConfirmParent", screens);
    Holder(r.GoatSuccessParent, "GoatSuccessParent", screens);
    Holder(r.GoatLoadingParent, "GoatLoadingParent", screens);
    Holder(r.LanguageConfirmParent, "LanguageConfirmParent", screens);
    Holder(r.TournamentUnlockedParent, "TournamentUnlockedParent", screens);
    Holder(r.LevelEditorUnlockedParent, "LevelEditorUnlockedParent", screens);
    Holder(r.GoatUnlockedParent, "GoatUnlockedParent", screens);
    Holder(r.TournamentComingUpParent, "TournamentComingUpParent", screens);
    Holder(r.TournamentAvailableParent, "TournamentAvailableParent", screens);
    Holder(r.TournamentRewardsParent, "TournamentRewardsParent", screens);
    Holder(r.TournamentRewardsClaimingParent, "TournamentRewardsClaimingParent", screens);
    Holder(r.TournamentTrophyUnlockedParent, "TournamentTrophyUnlockedParent", screens);

    r.PrestigeBagOpeningParent = Overlay("PrestigeBagOpeningParent", screens);
    r.ChestOpeningParent = Overlay("ChestOpeningParent", screens);
    for (auto [field, name] : {std::pair{&r.KeyChestAnimObj, "KeyChestAnimObj"},
                               std::pair{&r.BronzeChestAnimObj, "BronzeChestAnimObj"},
                               std::pair{&r.SilverChestAnimObj, "SilverChestAnimObj"},
                               std::pair{&r.GoldChestAnimObj, "GoldChestAnimObj"}}) {
        *field = Overlay(name, *r.ChestOpeningParent);
    }
    r.NotEnoughGemsOverlay = Overlay("NotEnoughGemsOverlay", screens);
    r.MapPanel = Overlay("MapPanel", screens);
    r.SceneTransition = Overlay("SceneTransition", screens);
    r.LocationTransition = Overlay("LocationTransition", screens);
    r.LocationIntroParent = Overlay("LocationIntroParent", screens);
    r.MapEntryTransition = Overlay("MapEntryTransition", screens);
    r.MapExitTransition = Overlay("MapExitTransition", screens);
    r.NewMaterialFound = Overlay("NewMaterialFound", screens);
    r.NearbyMaterial = Overlay("NearbyMaterial", screens);
    r.ChunkProgressNotification = Overlay("ChunkProgressNotification", screens);
    Placeholder("ChunkProgressBar", screens);
    r.CloudSyncPopup = Overlay("CloudSyncPopup", screens);
    r.SystemPopup = Overlay("SystemPopup", screens);
    r.CustomLevelNode = Overlay("CustomLevelNode", screens);
    r.CustomLevelFinishedNode = Overlay("CustomLevelFinishedNode", screens);
    r.NewUpdatePopup = Overlay("NewUpdatePopup", screens);
}

}  // namespace

void BuildMainScene(engine::Scene&) {
    RegisterTemplates();
    RegisterMaterialHintProfiles();
    SoundBank::Build();
    GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    GameObject& canvas = BuildCanvas();
    BuildHud(canvas);
    BuildHeroList(canvas);
    BuildSkillCards(canvas);
    BuildWelcomeBack(canvas);
    BuildDrill(canvas);
    BuildGambleHud(canvas);
    BuildEditorEntryHud(canvas);
    BuildGoalHud(canvas);
    BuildCollectableSpots(canvas);
    BuildStartAdventureButton(canvas);
    auto& registry = GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
    BuildRegistry(registry, canvas);
    BuildMainWorld(registry);
    BuildTimedRewardPopups(registry);
    BuildGearHud(canvas, registry);
    BuildLevelSkipScreens(registry, canvas);
    BuildBossHud(canvas, registry);
    BuildPrestigeHud(canvas);
    PlaceHudPieces(canvas);
    BuildWorldInput();
}

}  // namespace delve::scenes
