#include "scenes/main/MainScene.h"
#include "scenes/creatures/CreatureTemplates.h"
#include "scenes/feedback/FeedbackTemplates.h"

#include <string>

#include "core/binding/AlwaysStartBehaviour.h"
#include "core/config/EnumNames.h"
#include "core/helpers/SimplePoolManager.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/ui/bound/UIPropertyInteractable.h"
#include "core/ui/components/AndroidBackButton.h"
#include "core/ui/bound/UIPropertySetActive.h"
#include "core/ui/texts/UIPropertyBigDoubleRollingText.h"
#include "core/ui/texts/UIPropertyBigDoubleText.h"
#include "core/localisation/LocalizationService.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "core/ui/texts/UIPropertyLocalizedBigDoubleText.h"
#include "core/ui/texts/UIPropertyLocalizedIntText.h"
#include "core/ui/texts/UIPropertyText.h"
#include "economy/chests/ChestRunner.h"
#include "economy/heroes/HeroRunnerContext.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/skills/SkillRunnerContext.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Behaviour.h"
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
#include "scenes/main/FlyInTargets.h"
#include "scenes/main/GambleHud.h"
#include "scenes/main/GearHud.h"
#include "scenes/main/GoalHud.h"
#include "scenes/main/HeroListFold.h"
#include "scenes/main/HudLayout.h"
#include "scenes/main/LevelSkipScreens.h"
#include "scenes/main/MapScreens.h"
#include "scenes/main/MaterialHints.h"
#include "scenes/main/PopupParts.h"
#include "scenes/main/PrestigeHud.h"
#include "scenes/main/StartAdventureButton.h"
#include "scenes/main/UpgradeStepToggle.h"
#include "scenes/panels/InfoPopups.h"
#include "scenes/panels/Notices.h"
#include "scenes/ui/CanvasFit.h"
#include "scenes/ui/Captions.h"
#include "scenes/world/BlockTemplates.h"
#include "scenes/world/ChunkTemplates.h"
#include "scenes/world/MainWorld.h"
#include "scenes/world/TntTemplates.h"
#include "screens/info/UICompanionInfoManager.h"
#include "screens/lists/UIHeroCardManager.h"
#include "screens/tutorial/UITutorialSetActive.h"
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
constexpr float kHeroListWidth = 650.0f;
constexpr float kHeroRowHeight = 64.0f;
constexpr float kSkillBadgeWidth = 100.0f;
constexpr float kSkillButtonWidth = 52.0f;
// 32 pixels at 1280 x 720, where a design unit is two thirds of a pixel.
constexpr float kSkillButtonHeight = 48.0f;
constexpr float kSkillCardWidth = 12.0f + kSkillBadgeWidth + 3 * (kSkillButtonWidth + 4.0f);
constexpr float kSkillCardHeight = 100.0f;
constexpr float kRewardButtonWidth = 140.0f;
// The card of a companion in the hero list.
constexpr const char* kHeroCardTemplate = "UI/Heroes/HeroCard";
// Captions and labels beside the values they name.
constexpr engine::Color kLabelColor(0.74f, 0.8f, 0.9f, 1.0f);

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

// The backdrop of a panel of the heads-up display (its look is the picture table's).
void Backdrop(GameObject& panel, const char* sprite) {
    panel.AddComponent<ui::Image>(sprite);
}

// A text of the heads-up display, `width` by `height`, not in the way of clicks.
ui::Text& HudText(GameObject& parent, const char* name, float width, float height, int size,
                  ui::TextAnchor alignment = ui::TextAnchor::MiddleLeft) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetSizeDelta({width, height});
    auto& text = rt.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

// One counter of the heads-up display: an icon, a label and the value of a field of the player
// record (or of `cls`) under it.
template <class Element>
void Counter(GameObject& bar, const char* name, float width, const char* field, const char* icon,
             const char* labelKey, const char* cls = "PlayerData") {
    ui::RectTransform& slot = ui::RectTransform::Create(name, &bar);
    slot.SetSizeDelta({width, 72});
    ui::RectTransform& image = ui::RectTransform::Create("Icon", &slot.gameObject());
    image.SetAnchors({0, 0.5f}, {0, 0.5f});
    image.SetPivot({0, 0.5f});
    image.SetSizeDelta({56, 56});
    image.gameObject().AddComponent<ui::Image>(icon).SetRaycastTarget(false);
    // The label along the top, the value under it, both right of the icon.
    ui::RectTransform& label = ui::RectTransform::Create("Label", &slot.gameObject());
    label.SetAnchors({0, 1}, {1, 1});
    label.SetPivot({0, 1});
    label.SetSizeDelta({-68, 26});
    label.SetAnchoredPosition({68, 0});
    auto& caption = label.gameObject().AddComponent<ui::Text>();
    caption.SetFontSize(20);
    caption.SetAlignment(ui::TextAnchor::MiddleLeft);
    caption.SetColor(kLabelColor);
    caption.SetRaycastTarget(false);
    ShowKey(caption, labelKey);
    ui::RectTransform& value = ui::RectTransform::Create("Value", &slot.gameObject());
    value.SetAnchors({0, 0}, {1, 0});
    value.SetPivot({0, 0});
    value.SetSizeDelta({-68, 46});
    value.SetAnchoredPosition({68, 0});
    auto& text = value.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(34);
    text.SetAlignment(ui::TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    value.gameObject().AddComponent<Element>(cls, field);
}

// The chest button's caption: the name of the chest a press opens (normal, then silver, then
// gold), and of the normal chest while none is stocked.
class ChestButtonCaption final : public engine::Behaviour {
public:
    ChestButtonCaption() = default;
    ChestButtonCaption(const ChestButtonCaption& other) : engine::Behaviour(other) {}

protected:
    void Update() override {
        const ChestRunner* chests = ChestRunner::Instance();
        const char* chest = "Chest.Name.BronzeChest";
        if (chests != nullptr && !chests->CanOpenNormalChest.Value()) {
            if (chests->CanOpenSilverChest.Value()) {
                chest = "Chest.Name.SilverChest";
            } else if (chests->CanOpenGoldChest.Value()) {
                chest = "Chest.Name.GoldChest";
            }
        }
        if (chest == m_shown) return;
        m_shown = chest;
        const LocalizationService& texts = LocalizationService::Instance();
        const std::string name = texts.Text(chest).value_or(std::string());
        if (auto* text = GetComponent<ui::Text>())
            text->SetText(texts.Text("Hud.Chest.Open", {name}).value_or(std::string()));
    }

private:
    const char* m_shown = nullptr;
};

// Opens the first stocked chest: normal, then silver, then gold. Usable while any is stocked.
void ChestButton(GameObject& bar) {
    ui::RectTransform& button = ui::RectTransform::Create("ChestButton", &bar);
    button.SetSizeDelta({240, 72});
    button.gameObject().AddComponent<ui::Image>("UI/Buttons/Chest");
    button.gameObject().AddComponent<UIPropertyInteractable>("ChestRunner", "HaveFreeChestsToOpen");
    ui::RectTransform& label = ui::RectTransform::Create("Label", &button.gameObject());
    label.StretchToParent();
    auto& caption = label.gameObject().AddComponent<ui::Text>();
    caption.SetFontSize(26);
    caption.SetRaycastTarget(false);
    label.gameObject().AddComponent<ChestButtonCaption>();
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
    bar.gameObject().AddComponent<ui::Image>("UI/Hud/HealthBack").SetRaycastTarget(false);
    ui::RectTransform& fill = ui::RectTransform::Create("Fill", &bar.gameObject());
    fill.StretchToParent();
    fill.SetSizeDelta({-6, -6});
    auto& image = fill.gameObject().AddComponent<ui::Image>("UI/Hud/HealthFill");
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
    Counter<UIPropertyBigDoubleRollingText>(bar.gameObject(), "Coins", 250, "Coins",
                                            "UI/Icons/Coin", "Hud.Coins");
    Counter<UIPropertyIntText>(bar.gameObject(), "Gems", 210, "Gems", "UI/Icons/Gem", "Hud.Gems");
    Counter<UIPropertyIntText>(bar.gameObject(), "Keys", 200, "Keys", "UI/Icons/Key", "Hud.Keys");
    Counter<UIPropertyIntText>(bar.gameObject(), "Chunk", 210, "MainChunk", "UI/Icons/Chunk",
                               "Hud.Chunk");
    Counter<UIPropertyBigDoubleText>(bar.gameObject(), "ChunkHealth", 250, "CurrentChunkHealth",
                                     "UI/Icons/ChunkHealth", "Hud.ChunkHealth", "ChunkRunner");
    ChestButton(bar.gameObject());
    BuildChunkHealthBar(canvas);
}

// A text of a hero row bound to a field of one of the hero's runners.
template <class Element>
Element& HeroField(GameObject& parent, const char* name, const char* cls, const char* field,
                   float width, float height, int size) {
    ui::Text& text = HudText(parent, name, width, height, size);
    return text.gameObject().AddComponent<Element>(cls, field);
}

// A line of parts side by side, `width` by `height`.
GameObject& Line(GameObject& parent, const char* name, float width, float height, float spacing) {
    ui::RectTransform& line = ui::RectTransform::Create(name, &parent);
    line.SetSizeDelta({width, height});
    auto& layout = line.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = spacing;
    layout.childAlignment = ui::TextAnchor::MiddleLeft;
    return line.gameObject();
}

// Names a hero's card after its hero once its context knows it ("Hero3"), as a person reads the
// list and as its paths are written.
class HeroCardName final : public AlwaysStartBehaviour {
public:
    HeroCardName() = default;
    HeroCardName(const HeroCardName& other) : AlwaysStartBehaviour(other) {}
    void AlwaysStart() override {
        if (const auto* context = GetComponent<HeroRunnerContext>())
            gameObject().SetName("Hero" + std::to_string(context->m_heroIndex));
    }
};

// One hero's row of the hero list: its name, level and damage, the button that buys the chosen
// upgrade step with its price, and the evolve button while the hero's berries reach its next
// tier. The hero is the context's: the card's "HeroIndex" parameter, else the index it is given.
void BuildHeroRow(GameObject& row, int hero) {
    ui::RectTransform& rt = ui::RectTransform::Of(row);
    rt.SetSizeDelta({kHeroListWidth, kHeroRowHeight});
    Backdrop(row, "UI/Heroes/Row");
    auto& rowLayout = row.AddComponent<ui::HorizontalLayoutGroup>();
    rowLayout.padding = {12, 6, 4, 4};
    rowLayout.spacing = 10;
    rowLayout.childAlignment = ui::TextAnchor::MiddleLeft;
    auto& context = row.AddComponent<HeroRunnerContext>(hero);
    row.AddComponent<HeroCardName>();
    // The name over the level and the damage.
    ui::RectTransform& info = ui::RectTransform::Create("Info", &row);
    info.SetSizeDelta({262, kHeroRowHeight - 8});
    auto& infoLayout = info.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    infoLayout.childAlignment = ui::TextAnchor::MiddleLeft;
    auto& name =
        HeroField<UIPropertyText>(info.gameObject(), "Name", "HeroRunner", "LocalizedName", 262, 30, 24);
    engine::Ref<HeroRunnerContext> shown(&context);
    // The name opens the companion's info popup (the main hero has none).
    name.GetComponent<ui::Text>()->SetRaycastTarget(true);
    name.gameObject().AddComponent<ui::Button>().onClick.AddListener([shown] {
        BindingManager* registry = BindingManager::Instance();
        if (!shown || registry == nullptr || shown->m_heroIndex < 1) return;
        if (UICompanionInfoManager* info = registry->CompanionInfoManager.Get())
            info->ShowInfo(shown->m_heroIndex);
    });
    GameObject& stats = Line(info.gameObject(), "Stats", 262, 26, 4);
    ui::Text& lv = HudText(stats, "LevelLabel", 34, 26, 18);
    lv.SetColor(kLabelColor);
    ShowKey(lv, "Hud.Hero.Level");
    HeroField<UIPropertyIntText>(stats, "Level", "HeroRunner", "Level", 56, 26, 20);
    HeroField<UIPropertyLocalizedBigDoubleText>(stats, "Damage", "HeroDamageRunner", "Damage", 160,
                                                26, 20)
        .m_key = "Hud.Hero.Damage";
    // The upgrade: its caption over its price.
    ui::RectTransform& button = ui::RectTransform::Create("Upgrade", &row);
    button.SetSizeDelta({220, kHeroRowHeight - 8});
    button.gameObject().AddComponent<ui::Image>("UI/Buttons/Upgrade");
    button.gameObject().AddComponent<UIPropertyInteractable>("HeroCostRunner", "UpgradeAvailable");
    auto& buttonLayout = button.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    buttonLayout.childAlignment = ui::TextAnchor::MiddleCenter;
    ShowKey(HudText(button.gameObject(), "Label", 210, 26, 20, ui::TextAnchor::MiddleCenter),
            "Hud.Hero.LevelUp");
    auto& cost = HudText(button.gameObject(), "Cost", 210, 24, 18, ui::TextAnchor::MiddleCenter)
                     .gameObject()
                     .AddComponent<UIPropertyLocalizedBigDoubleText>("HeroCostRunner", "Cost");
    cost.m_key = "Hud.Hero.Cost";
    engine::Ref<HeroRunnerContext> target(&context);
    button.gameObject().AddComponent<ui::Button>().onClick.AddListener([target] {
        if (target) target->OnHeroUpgrade();
    });
    // Feeds the hero's berries once they reach its next tier, shown only then.
    ui::RectTransform& evolve = ui::RectTransform::Create("Evolve", &row);
    evolve.SetSizeDelta({130, kHeroRowHeight - 8});
    evolve.gameObject().AddComponent<ui::Image>("UI/Buttons/Evolve");
    evolve.gameObject().AddComponent<UIPropertySetActive>("HeroRunner", "TierUpAvailable");
    KeyCaption(evolve.gameObject(), "Hud.Hero.Evolve", 20);
    evolve.gameObject().AddComponent<ui::Button>().onClick.AddListener([target] {
        if (target) target->OnFeedBerries();
    });
}

// The hero list down the left edge, clear of the corridor: the main hero's row, then a card per
// companion, built one per frame from the card template.
void BuildHeroList(GameObject& canvas) {
    // A card is shown by the list's fold once it is laid out and bound.
    engine::Resources::Current().RegisterTemplate(kHeroCardTemplate, [](GameObject& root) {
        BuildHeroRow(root, -1);
        root.SetActive(false);
    });
    ui::RectTransform& list = ui::RectTransform::Create("Heroes", &canvas);
    list.SetAnchors({0, 1}, {0, 1});
    list.SetPivot({0, 1});
    list.SetAnchoredPosition({kHudMargin, -kHudBarHeight - kHudMargin});
    list.SetSizeDelta({kHeroListWidth, 0});
    auto& layout = list.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.spacing = 8;
    list.gameObject().AddComponent<HeroListFold>();
    const auto& heroes = Economies::Instance().Heroes();
    if (heroes && !heroes->empty())
        BuildHeroRow(ui::RectTransform::Create("Hero0", &list.gameObject()).gameObject(), 0);
    list.gameObject().AddComponent<UIHeroCardManager>().m_template =
        engine::Resources::Current().GetTemplate(kHeroCardTemplate);
}

// A button of a skill card that calls one operation of the card's context.
ui::RectTransform& SkillButton(GameObject& card, const char* name, const char* interactableField,
                               const char* key, SkillRunnerContext& context,
                               void (SkillRunnerContext::*call)()) {
    ui::RectTransform& button = ui::RectTransform::Create(name, &card);
    button.SetSizeDelta({kSkillButtonWidth, kSkillButtonHeight});
    button.gameObject().AddComponent<ui::Image>(std::string("UI/Buttons/Skill") + name);
    button.gameObject().AddComponent<UIPropertyInteractable>("SkillRunner", interactableField);
    KeyCaption(button.gameObject(), key, 20);
    engine::Ref<SkillRunnerContext> target(&context);
    button.gameObject().AddComponent<ui::Button>().onClick.AddListener([target, call] {
        if (target) (target.Get()->*call)();
    });
    return button;
}

// A state badge of a skill card, shown while its flag is true: a fixed text, or the bound
// seconds in the key's text.
ui::Text& SkillBadge(GameObject& card, const char* name, const char* flag, const char* key,
                     const char* seconds = nullptr) {
    ui::Text& text = HudText(card, name, kSkillBadgeWidth, kSkillButtonHeight, 18,
                             ui::TextAnchor::MiddleCenter);
    if (seconds != nullptr) {
        text.gameObject().AddComponent<UIPropertyLocalizedIntText>("SkillRunner", seconds).m_key =
            key;
    } else {
        ShowKey(text, key);
    }
    text.gameObject().AddComponent<UIPropertySetActive>("SkillRunner", flag);
    return text;
}

// The skill cards in a row along the foot of the screen, under the corridor: per skill its name
// and stock, a badge for its state (ready, active with its seconds left, cooling down with the
// seconds to go, locked) and the buttons that activate it, buy more with gems and watch its ad.
void BuildSkillCards(GameObject& canvas) {
    constexpr int kCards = static_cast<int>(SkillsEnum::NumSkills);
    ui::RectTransform& bar = ui::RectTransform::Create("Skills", &canvas);
    bar.SetAnchors({0.5f, 0}, {0.5f, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetAnchoredPosition({0, kHudMargin});
    bar.SetSizeDelta({kCards * kSkillCardWidth + (kCards - 1) * 10.0f, kSkillCardHeight});
    auto& layout = bar.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 10;
    // The skill cards come with the tutorial's step that asks for the first upgrade, once the
    // player has tapped blocks, and stay.
    bar.gameObject().AddComponent<UITutorialSetActive>("Tutorial.UpgradeHero",
                                                       TutorialSetActiveOp::GreaterOrEq);
    for (int i = 0; i < kCards; ++i) {
        const auto skill = static_cast<SkillsEnum>(i);
        ui::RectTransform& card = ui::RectTransform::Create(ToString(skill), &bar.gameObject());
        card.SetSizeDelta({kSkillCardWidth, kSkillCardHeight});
        Backdrop(card.gameObject(), "UI/Skills/Card");
        auto& cardLayout = card.gameObject().AddComponent<ui::VerticalLayoutGroup>();
        cardLayout.padding = {6, 6, 6, 6};
        cardLayout.spacing = 4;
        auto& context = card.gameObject().AddComponent<SkillRunnerContext>(skill);
        GameObject& top = Line(card.gameObject(), "Counts", kSkillCardWidth - 12, 34, 4);
        HudText(top, "Name", kSkillCardWidth - 76, 34, 22)
            .gameObject()
            .AddComponent<UIPropertyText>("SkillRunner", "LocalizedName");
        HudText(top, "Amount", 56, 34, 22, ui::TextAnchor::MiddleRight)
            .gameObject()
            .AddComponent<UIPropertyLocalizedIntText>("SkillRunner", "Amount")
            .m_key = "Hud.Skill.Amount";
        GameObject& bottom =
            Line(card.gameObject(), "Actions", kSkillCardWidth - 12, kSkillButtonHeight, 4);
        SkillBadge(bottom, "Ready", "Available", "Hud.Skill.Ready");
        SkillBadge(bottom, "Active", "Active", "Hud.Skill.Active", "SecondsLeft");
        SkillBadge(bottom, "Cooldown", "Cooldown", "Hud.Skill.Cooldown", "CooldownSeconds");
        SkillBadge(bottom, "Locked", "Locked", "Hud.Skill.Locked");
        SkillButton(bottom, "Activate", "Available", "Hud.Skill.Go", context,
                    &SkillRunnerContext::OnSkillActivated);
        SkillButton(bottom, "BuyMore", "CanAffordPurchase", "Hud.Skill.Buy", context,
                    &SkillRunnerContext::OnBuyMore);
        SkillButton(bottom, "WatchAd", "AdAvailable", "Hud.Skill.Ad", context,
                    &SkillRunnerContext::OnWatchAd);
    }
}

// A labelled button of a timed reward, usable while the runner's flag is true.
ui::Button& RewardButton(GameObject& panel, const char* name, const char* cls, const char* flag,
                         const char* key) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &panel);
    rt.SetSizeDelta({kRewardButtonWidth, 64});
    rt.gameObject().AddComponent<ui::Image>(std::string("UI/Buttons/") + name);
    rt.gameObject().AddComponent<UIPropertyInteractable>(cls, flag);
    KeyCaption(rt.gameObject(), key, 22);
    return rt.gameObject().AddComponent<ui::Button>();
}

// A panel of a timed reward: its caption, a text bound to the runner and its buttons side by
// side, anchored at `anchor` of the screen.
GameObject& RewardPanel(GameObject& canvas, const char* name, const engine::Vector2& anchor,
                        const engine::Vector2& position, const char* captionKey,
                        const char* cls, const char* field) {
    constexpr float kCaptionWidth = 130.0f;
    constexpr float kValueWidth = 170.0f;
    ui::RectTransform& panel = ui::RectTransform::Create(name, &canvas);
    panel.SetAnchors(anchor, anchor);
    panel.SetPivot(anchor);
    panel.SetAnchoredPosition(position);
    panel.SetSizeDelta({16 + kCaptionWidth + kValueWidth + 2 * kRewardButtonWidth + 3 * 12 + 16, 84});
    Backdrop(panel.gameObject(), "UI/Hud/Panel");
    auto& layout = panel.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.padding = {16, 16, 10, 10};
    layout.spacing = 12;
    layout.childAlignment = ui::TextAnchor::MiddleLeft;
    ui::Text& caption = HudText(panel.gameObject(), "Caption", kCaptionWidth, 64, 24);
    caption.SetColor(kLabelColor);
    ShowKey(caption, captionKey);
    ui::Text& text = HudText(panel.gameObject(), "Value", kValueWidth, 64, 30);
    if (std::string(field) == "Coins") {
        text.gameObject().AddComponent<UIPropertyBigDoubleText>(cls, field);
    } else {
        text.gameObject().AddComponent<UIPropertyText>(cls, field);
    }
    return panel.gameObject();
}

// The welcome-back offer in the middle of the screen while offline coins wait: the amount,
// collect, and double by ad.
void BuildWelcomeBack(GameObject& canvas) {
    GameObject& panel = RewardPanel(canvas, "WelcomeBack", {0.5f, 0.5f}, {0, 0},
                                    "Hud.WelcomeBack", "WelcomeBackRunner", "Coins");
    panel.AddComponent<UIPropertySetActive>("WelcomeBackRunner", "WelcomeBackAvailable");
    auto& collect = panel.AddComponent<UIWelcomeBack>();
    engine::Ref<UIWelcomeBack> target(&collect);
    ui::Button& take =
        RewardButton(panel, "Collect", "WelcomeBackRunner", "WelcomeBackAvailable", "Hud.Collect");
    take.onClick.AddListener([target] {
        if (target) target->OnWelcomeBack();
    });
    // The back key takes the offer as it stands.
    take.gameObject().AddComponent<AndroidBackButton>();
    RewardButton(panel, "Double", "WelcomeBackRunner", "DoubleAdAvailable",
                 "Hud.WelcomeBack.Double")
        .onClick.AddListener([] {
            if (AdRunner* ads = AdRunner::Instance()) ads->ShowAd(AdPlacement::DailyDouble);
        });
}

// The drill in the upper-right corner: its time left, collect once it has run out, and another
// drill ad.
void BuildDrill(GameObject& canvas) {
    GameObject& panel =
        RewardPanel(canvas, "Drill", {1, 1}, {-kHudMargin, -kHudBarHeight - kHudMargin},
                    "Hud.Drill", "DrillRunner", "DurationLeft");
    RewardButton(panel, "Collect", "DrillRunner", "DrillCollectable", "Hud.Collect")
        .onClick.AddListener([] {
            if (DrillRunner* drill = DrillRunner::Instance()) drill->CollectDrillReward();
        });
    RewardButton(panel, "Ad", "DrillRunner", "DrillAdAvailable", "Hud.Drill.Ad")
        .onClick.AddListener([] {
            if (AdRunner* ads = AdRunner::Instance()) ads->ShowAd(AdPlacement::Drill);
        });
}

// Where the pieces of the heads-up display built in their own files stand on the 1920 x 1080
// design, so that the screen's layout is decided in one place and the corridor stays clear:
// the boss timer under the health bar, the tutorial goal and the level skips over the skill
// cards, the start of the adventure under the middle of the empty camp (clear of the welcome
// back offer in the middle), and down the right edge
// the drill, the level editor, the collectable spots, the fortune pod and the gear button. A
// piece that is not built is left out.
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
        {"Goal", {0.5f, 0}, {0, kFoot}, {1060, 110}},
        {"LevelSkip", {0.5f, 0}, {0, kFoot + 120.0f}, {920, 100}},
        {"LevelEditorButton", {1, 1}, {-kHudMargin, -kHudBarHeight - 116.0f}, {}},
        {"FortunePod", {1, 0}, {-kHudMargin, 300}, {}},
        {"StartAdventureHolder", {0.5f, 0.5f}, {0, -170}, {}},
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
    // Over the pieces, in this order: the gear panel, the screens' popups and overlays, and the
    // boss's reward panels.
    for (const char* name : {"GearPanel", "Screens", "BossSuccess"}) {
        if (GameObject* piece = canvas.Find(name)) piece->SetAsLastSibling();
    }
}

// A popup of a timed reward: its title, a text bound to the runner and a button that closes it.
void RegisterRewardPopup(const char* path, const char* titleKey, const char* cls,
                         const char* field, bool bigNumber) {
    engine::Resources::Current().RegisterTemplate(
        path, [titleKey, cls, field, bigNumber](GameObject& root) {
            PopupPanel(root, 700, 400);
            PopupLine(root, "Title", titleKey, 100);
            PopupValue(root, cls, field, bigNumber, 0);
            PopupClose(root, -140);
        });
}

// A popup that tells the player of something new: its line and a button that closes it.
void RegisterNoticePopup(const char* path, const char* lineKey) {
    engine::Resources::Current().RegisterTemplate(path, [lineKey](GameObject& root) {
        PopupPanel(root, 760, 300);
        PopupLine(root, "Value", lineKey, 50);
        PopupClose(root, -90);
    });
}

// The popups the welcome-back and drill runners show, on their holders.
void BuildTimedRewardPopups(BindingManager& r) {
    RegisterRewardPopup("UI/Popups/WelcomeBack", "Hud.Popup.WelcomeBack", "WelcomeBackRunner",
                        "Coins", true);
    RegisterRewardPopup("UI/Popups/WelcomeBackCollected", "Hud.Popup.WelcomeBackCollected",
                        "WelcomeBackRunner", "CollectedCoins", true);
    RegisterRewardPopup("UI/Popups/Drill", "Hud.Popup.Drill", "DrillRunner", "DurationLeft",
                        false);
    const engine::Resources& resources = engine::Resources::Current();
    const auto place = [](engine::Ref<UIPopupManager>& holder, engine::Prefab popup) {
        if (UIPopupManager* manager = holder.Get()) manager->m_popupTemplate = std::move(popup);
    };
    place(r.WelcomeBackParent, resources.GetTemplate("UI/Popups/WelcomeBack"));
    place(r.WelcomeBackDoneParent, resources.GetTemplate("UI/Popups/WelcomeBackCollected"));
    place(r.WelcomeBackSuccessParent, resources.GetTemplate("UI/Popups/WelcomeBackCollected"));
    place(r.DrillEntryParent, resources.GetTemplate("UI/Popups/Drill"));
    place(r.DrillSuccessParent, resources.GetTemplate("UI/Popups/Drill"));
    RegisterNoticePopup("UI/Popups/LevelEditorUnlocked", "Hud.Popup.LevelEditorUnlocked");
    place(r.LevelEditorUnlockedParent, resources.GetTemplate("UI/Popups/LevelEditorUnlocked"));
    RegisterNoticePopup("UI/Popups/KeyTutorial", "Hud.Popup.KeyTutorial");
    place(r.KeyTutorialParent, resources.GetTemplate("UI/Popups/KeyTutorial"));
    RegisterNoticePopup("UI/Popups/BerryTutorial", "Hud.Popup.BerryTutorial");
    place(r.BerryTutorialParent, resources.GetTemplate("UI/Popups/BerryTutorial"));
    RegisterNoticePopup("UI/Popups/PrestigeLoading", "Hud.Popup.PrestigeLoading");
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
         {"BossSuccessManager", "PrestigeBagContent", "MapJelly", "UICoinsTarget", "UICardsTarget", "UIRelicsTarget", "UIGemsTarget",
          "UIKeysTarget", "UIBerryTarget", "UIChestsTarget"}) {
        Placeholder(name, screens);
    }
    r.UITextsPool = Pool("UITextsPool", screens);
    BuildInfoPopups(r, screens);
    BuildNotices(r, canvas);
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
    BuildUpgradeStepToggle(canvas);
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
    BuildMapScreens(registry);
    PlaceTntTemplates(registry);
    PlaceHudPieces(canvas);
    PlaceFlyInTargets(registry, canvas);
    BuildWorldInput();
}

}  // namespace delve::scenes
