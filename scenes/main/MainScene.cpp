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
#include "scenes/main/LevelSkipScreens.h"
#include "scenes/main/MaterialHints.h"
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
    canvas.AddComponent<ui::CanvasScaler>();  // laid out for a 1080 x 1920 phone
    return canvas;
}

// One counter of the heads-up display: an icon and a text bound to a field of the player record.
template <class Element>
void Counter(GameObject& bar, const char* name, const char* field, const char* icon,
             const char* cls = "PlayerData") {
    ui::RectTransform& slot = ui::RectTransform::Create(name, &bar);
    slot.SetSizeDelta({240, 90});
    ui::RectTransform& image = ui::RectTransform::Create("Icon", &slot.gameObject());
    image.SetAnchors({0, 0.5f}, {0, 0.5f});
    image.SetPivot({0, 0.5f});
    image.SetSizeDelta({80, 80});
    image.gameObject().AddComponent<ui::Image>(icon);
    ui::RectTransform& label = ui::RectTransform::Create("Value", &slot.gameObject());
    label.StretchToParent();
    label.SetSizeDelta({-90, 0});
    label.SetAnchoredPosition({45, 0});
    auto& text = label.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(48);
    text.SetAlignment(ui::TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    label.gameObject().AddComponent<Element>(cls, field);
}

// Opens the first stocked chest: normal, then silver, then gold. Usable while any is stocked.
void ChestButton(GameObject& bar) {
    ui::RectTransform& button = ui::RectTransform::Create("ChestButton", &bar);
    button.SetSizeDelta({110, 90});
    button.gameObject().AddComponent<ui::Image>("UI/Buttons/Chest");
    button.gameObject().AddComponent<UIPropertyInteractable>("ChestRunner", "HaveFreeChestsToOpen");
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

void BuildHud(GameObject& canvas) {
    ui::RectTransform& bar = ui::RectTransform::Create("Hud", &canvas);
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 110});
    auto& background = bar.gameObject().AddComponent<ui::Image>("UI/Hud/Bar");
    background.SetColor(engine::Color(0.1f, 0.1f, 0.15f, 0.8f));
    auto& layout = bar.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.padding = {20, 20, 10, 10};
    layout.spacing = 20;
    layout.childAlignment = ui::TextAnchor::MiddleLeft;
    // Coins roll up to the wallet's balance; the other counters show theirs at once.
    Counter<UIPropertyBigDoubleRollingText>(bar.gameObject(), "Coins", "Coins", "UI/Icons/Coin");
    Counter<UIPropertyIntText>(bar.gameObject(), "Gems", "Gems", "UI/Icons/Gem");
    Counter<UIPropertyIntText>(bar.gameObject(), "Keys", "Keys", "UI/Icons/Key");
    Counter<UIPropertyIntText>(bar.gameObject(), "Chunk", "MainChunk", "UI/Icons/Chunk");
    Counter<UIPropertyBigDoubleText>(bar.gameObject(), "ChunkHealth", "CurrentChunkHealth",
                                     "UI/Icons/ChunkHealth", "ChunkRunner");
    ChestButton(bar.gameObject());
}

// One text of a hero row, bound to a field of one of the hero's runners.
template <class Element>
void HeroField(GameObject& row, const char* name, const char* cls, const char* field, float width) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &row);
    rt.SetSizeDelta({width, 80});
    auto& text = rt.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(36);
    text.SetAlignment(ui::TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    rt.gameObject().AddComponent<Element>(cls, field);
}

// The hero list under the counters: per hero its level, damage and upgrade cost, and a button
// that buys the chosen upgrade step.
void BuildHeroList(GameObject& canvas) {
    ui::RectTransform& list = ui::RectTransform::Create("Heroes", &canvas);
    list.SetAnchors({0, 1}, {0, 1});
    list.SetPivot({0, 1});
    list.SetAnchoredPosition({20, -130});
    list.SetSizeDelta({760, 0});
    auto& layout = list.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.spacing = 8;
    const auto& heroes = Economies::Instance().Heroes();
    const int count = heroes ? static_cast<int>(heroes->size()) : 0;
    for (int h = 0; h < count; ++h) {
        ui::RectTransform& row =
            ui::RectTransform::Create("Hero" + std::to_string(h), &list.gameObject());
        row.SetSizeDelta({760, 80});
        auto& rowLayout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
        rowLayout.spacing = 12;
        auto& context = row.gameObject().AddComponent<HeroRunnerContext>(h);
        HeroField<UIPropertyIntText>(row.gameObject(), "Level", "HeroRunner", "Level", 120);
        HeroField<UIPropertyBigDoubleText>(row.gameObject(), "Damage", "HeroDamageRunner", "Damage",
                                           200);
        HeroField<UIPropertyBigDoubleText>(row.gameObject(), "Cost", "HeroCostRunner", "Cost", 200);
        ui::RectTransform& button = ui::RectTransform::Create("Upgrade", &row.gameObject());
        button.SetSizeDelta({180, 80});
        button.gameObject().AddComponent<ui::Image>("UI/Buttons/Upgrade");
        button.gameObject().AddComponent<UIPropertyInteractable>("HeroCostRunner",
                                                                 "UpgradeAvailable");
        engine::Ref<HeroRunnerContext> target(&context);
        button.gameObject().AddComponent<ui::Button>().onClick.AddListener([target] {
            if (target) target->OnHeroUpgrade();
        });
    }
}

// A button of a skill card that calls one operation of the card's context.
ui::RectTransform& SkillButton(GameObject& card, const char* name, const char* interactableField,
                               SkillRunnerContext& context, void (SkillRunnerContext::*call)()) {
    ui::RectTransform& button = ui::RectTransform::Create(name, &card);
    button.SetSizeDelta({54, 36});
    button.gameObject().AddComponent<ui::Image>(std::string("UI/Buttons/Skill") + name);
    button.gameObject().AddComponent<UIPropertyInteractable>("SkillRunner", interactableField);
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
    rt.SetSizeDelta({width, 36});
    auto& text = rt.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(26);
    text.SetAlignment(ui::TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    rt.gameObject().AddComponent<Element>("SkillRunner", field);
}

// A state badge of a skill card, shown while its flag is true.
void SkillBadge(GameObject& card, const char* name, const char* flag) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &card);
    rt.SetSizeDelta({84, 36});
    auto& text = rt.gameObject().AddComponent<ui::Text>(name);
    text.SetFontSize(24);
    text.SetRaycastTarget(false);
    rt.gameObject().AddComponent<UIPropertySetActive>("SkillRunner", flag);
}

// A line of a skill card: its parts side by side.
GameObject& SkillLine(const char* name, GameObject& card) {
    ui::RectTransform& line = ui::RectTransform::Create(name, &card);
    line.SetSizeDelta({260, 36});
    auto& layout = line.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 6;
    return line.gameObject();
}

// The skill cards in a column right of the hero list: per skill its name, stock, seconds left of
// the activity and of the cooldown on one line; a badge for its state (ready, active, cooling
// down, locked) and the buttons that activate it, buy more with gems and watch its ad on the next.
void BuildSkillCards(GameObject& canvas) {
    ui::RectTransform& bar = ui::RectTransform::Create("Skills", &canvas);
    bar.SetAnchors({1, 1}, {1, 1});
    bar.SetPivot({1, 1});
    bar.SetAnchoredPosition({-20, -130});
    bar.SetSizeDelta({260, 5 * 88});
    auto& layout = bar.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.spacing = 8;
    for (int i = 0; i < static_cast<int>(SkillsEnum::NumSkills); ++i) {
        const auto skill = static_cast<SkillsEnum>(i);
        ui::RectTransform& card = ui::RectTransform::Create(ToString(skill), &bar.gameObject());
        card.SetSizeDelta({260, 80});
        auto& cardLayout = card.gameObject().AddComponent<ui::VerticalLayoutGroup>();
        cardLayout.spacing = 4;
        auto& context = card.gameObject().AddComponent<SkillRunnerContext>(skill);
        GameObject& top = SkillLine("Counts", card.gameObject());
        SkillField<UIPropertyText>(top, "Name", "LocalizedName", 110);
        SkillField<UIPropertyIntText>(top, "Amount", "Amount", 40);
        SkillField<UIPropertyIntText>(top, "SecondsLeft", "SecondsLeft", 45);
        SkillField<UIPropertyIntText>(top, "CooldownSeconds", "CooldownSeconds", 45);
        GameObject& bottom = SkillLine("Actions", card.gameObject());
        SkillBadge(bottom, "Ready", "Available");
        SkillBadge(bottom, "Active", "Active");
        SkillBadge(bottom, "Cooldown", "Cooldown");
        SkillBadge(bottom, "Locked", "Locked");
        SkillButton(bottom, "Activate", "Available", context,
                    &SkillRunnerContext::OnSkillActivated);
        SkillButton(bottom, "BuyMore", "CanAffordPurchase", context,
                    &SkillRunnerContext::OnBuyMore);
        SkillButton(bottom, "WatchAd", "AdAvailable", context, &SkillRunnerContext::OnWatchAd);
    }
}

// A labelled button of a timed reward, usable while the runner's flag is true.
ui::Button& RewardButton(GameObject& panel, const char* name, const char* cls, const char* flag,
                         const char* label) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &panel);
    rt.SetSizeDelta({220, 80});
    rt.gameObject().AddComponent<ui::Image>(std::string("UI/Buttons/") + name);
    rt.gameObject().AddComponent<UIPropertyInteractable>(cls, flag);
    ui::RectTransform& text = ui::RectTransform::Create("Label", &rt.gameObject());
    text.StretchToParent();
    auto& caption = text.gameObject().AddComponent<ui::Text>(label);
    caption.SetFontSize(36);
    caption.SetRaycastTarget(false);
    return rt.gameObject().AddComponent<ui::Button>();
}

// A row of a timed reward at the foot of the screen: a text bound to the runner and its buttons.
GameObject& RewardPanel(GameObject& canvas, const char* name, float y, const char* cls,
                        const char* field) {
    ui::RectTransform& panel = ui::RectTransform::Create(name, &canvas);
    panel.SetAnchors({0, 0}, {1, 0});
    panel.SetPivot({0.5f, 0});
    panel.SetAnchoredPosition({0, y});
    panel.SetSizeDelta({0, 100});
    auto& layout = panel.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.padding = {20, 20, 10, 10};
    layout.spacing = 20;
    layout.childAlignment = ui::TextAnchor::MiddleLeft;
    ui::RectTransform& value = ui::RectTransform::Create("Value", &panel.gameObject());
    value.SetSizeDelta({300, 80});
    auto& text = value.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(40);
    text.SetRaycastTarget(false);
    if (std::string(field) == "Coins") {
        value.gameObject().AddComponent<UIPropertyBigDoubleText>(cls, field);
    } else {
        value.gameObject().AddComponent<UIPropertyText>(cls, field);
    }
    return panel.gameObject();
}

// The welcome-back offer, shown while offline coins wait: the amount, collect, and double by ad.
void BuildWelcomeBack(GameObject& canvas) {
    GameObject& panel = RewardPanel(canvas, "WelcomeBack", 240, "WelcomeBackRunner", "Coins");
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

// The drill: its time left, collect once it has run out, and another drill ad.
void BuildDrill(GameObject& canvas) {
    GameObject& panel = RewardPanel(canvas, "Drill", 120, "DrillRunner", "DurationLeft");
    RewardButton(panel, "Collect", "DrillRunner", "DrillCollectable", "Collect")
        .onClick.AddListener([] {
            if (DrillRunner* drill = DrillRunner::Instance()) drill->CollectDrillReward();
        });
    RewardButton(panel, "Ad", "DrillRunner", "DrillAdAvailable", "Drill").onClick.AddListener([] {
        if (AdRunner* ads = AdRunner::Instance()) ads->ShowAd(AdPlacement::Drill);
    });
}

// A popup of a timed reward: a text bound to the runner and a button that closes it.
void RegisterRewardPopup(const char* path, const char* cls, const char* field, bool bigNumber) {
    engine::Resources::Current().RegisterTemplate(path, [cls, field, bigNumber](GameObject& root) {
        ui::RectTransform& rt = ui::RectTransform::Of(root);
        rt.SetSizeDelta({700, 400});
        root.AddComponent<ui::Image>("UI/Popups/Panel");
        ui::RectTransform& value = ui::RectTransform::Create("Value", &root);
        value.SetSizeDelta({600, 100});
        auto& text = value.gameObject().AddComponent<ui::Text>();
        text.SetFontSize(48);
        text.SetRaycastTarget(false);
        if (bigNumber) {
            value.gameObject().AddComponent<UIPropertyBigDoubleText>(cls, field);
        } else {
            value.gameObject().AddComponent<UIPropertyText>(cls, field);
        }
        ui::RectTransform& close = ui::RectTransform::Create("Close", &root);
        close.SetSizeDelta({220, 80});
        close.SetAnchoredPosition({0, -140});
        close.gameObject().AddComponent<ui::Image>("UI/Buttons/Close");
        engine::Ref<GameObject> popup(&root);
        close.gameObject().AddComponent<ui::Button>().onClick.AddListener([popup] {
            if (popup) popup->SetActive(false);
        });
    });
}

// A popup that tells the player of something new: its line and a button that closes it.
void RegisterNoticePopup(const char* path, const char* line) {
    engine::Resources::Current().RegisterTemplate(path, [line](GameObject& root) {
        ui::RectTransform& rt = ui::RectTransform::Of(root);
        rt.SetSizeDelta({700, 300});
        root.AddComponent<ui::Image>("UI/Popups/Panel");
        ui::RectTransform& value = ui::RectTransform::Create("Value", &root);
        value.SetSizeDelta({600, 100});
        value.SetAnchoredPosition({0, 50});
        auto& text = value.gameObject().AddComponent<ui::Text>(line);
        text.SetFontSize(48);
        text.SetRaycastTarget(false);
        ui::RectTransform& close = ui::RectTransform::Create("Close", &root);
        close.SetSizeDelta({220, 80});
        close.SetAnchoredPosition({0, -90});
        close.gameObject().AddComponent<ui::Image>("UI/Buttons/Close");
        engine::Ref<GameObject> popup(&root);
        close.gameObject().AddComponent<ui::Button>().onClick.AddListener([popup] {
            if (popup) popup->SetActive(false);
        });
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
    auto& registry = GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
    BuildRegistry(registry, canvas);
    BuildMainWorld(registry);
    BuildTimedRewardPopups(registry);
    BuildGearHud(canvas, registry);
    BuildLevelSkipScreens(registry, canvas);
    BuildBossHud(canvas, registry);
    BuildWorldInput();
}

}  // namespace delve::scenes
