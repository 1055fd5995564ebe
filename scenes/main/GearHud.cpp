#include "scenes/main/GearHud.h"

#include <string>
#include <vector>

#include "core/config/EnumNames.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/localisation/LocalizationService.h"
#include "core/numbers/BigString.h"
#include "core/ui/bound/UIPropertyInteractable.h"
#include "core/ui/components/AndroidBackButton.h"
#include "core/ui/bound/UIPropertySetActive.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "core/ui/texts/UIPropertyText.h"
#include "economy/chests/ChestRunner.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearMilestoneRunner.h"
#include "economy/gear/GearRunner.h"
#include "economy/gear/GearRunnerContext.h"
#include "economy/gear/GearSetCollectionRunner.h"
#include "economy/gear/GearViewRunner.h"
#include "economy/rewards/RewardActions.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/CachedLookup.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "scenes/ui/Captions.h"
#include "state/record/PlayerData.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

constexpr const char* kGearSetPopup = "UI/Popups/GearSetUnlocked";

// Writes `text` on the element's text when it differs, so unchanged frames cost no layout.
void Show(ui::Text* label, const std::string& text) {
    if (label != nullptr && label->text() != text) label->SetText(text);
}

// The materials banked for crafting, as the gear cards' prices are written.
class BankedMaterialsText : public engine::Behaviour {
public:
    BankedMaterialsText() = default;
    BankedMaterialsText(const BankedMaterialsText& other) : engine::Behaviour(other) {}

    void Update() override {
        CraftingRequirement banked;
        const auto& cells = PlayerData::Instance().BlocksCollected;
        for (std::size_t t = 0; t < cells.size() && t < banked.Resources.size(); ++t)
            banked.Resources[t] = cells[t].Value();
        const std::string materials = GearViewRunner::GetRequirementText(banked);
        if (materials == m_materials && m_shown) return;
        m_materials = materials;
        m_shown = true;
        const LocalizationService& texts = LocalizationService::Instance();
        Show(GetComponent<ui::Text>(),
             materials.empty() ? texts.Text("Hud.Gear.BankedNothing").value_or("")
                               : texts.Text("Hud.Gear.Banked", {materials}).value_or(""));
    }

private:
    std::string m_materials;
    bool m_shown = false;
};

// The gears of the sets shown last, by name, on the gear set popup. The text is made again only
// when the gears or their names differ from those it was made of.
class NewGearsText : public engine::Behaviour {
public:
    void Update() override {
        GearSetCollectionRunner* sets = GearSetCollectionRunner::Instance();
        GearCollectionRunner* gears = GearCollectionRunner::Instance();
        if (sets == nullptr || gears == nullptr || !sets->SetUnlocked.HasValue()) return;
        const std::vector<int>& unlocked = sets->SetUnlocked.Value();
        bool same = m_made && unlocked.size() == m_gears.size();
        for (std::size_t i = 0; i < unlocked.size(); ++i) {
            const std::string& name = gears->GetOrCreateGearViewRunner(unlocked[i]).LocalizedName;
            if (same && (unlocked[i] != m_gears[i] || name != m_names[i])) same = false;
            if (!same) break;
        }
        if (!same) Make(*gears, unlocked);
        Show(m_label.valid() ? m_label.get() : m_label.Set(GetComponent<ui::Text>()), m_text);
    }

private:
    // Per set shown, the set's name and its gears by name.
    void Make(GearCollectionRunner& gears, const std::vector<int>& unlocked) {
        m_made = false;
        m_gears.clear();
        m_names.clear();
        m_text.clear();
        const LocalizationService& texts = LocalizationService::Instance();
        int set = -1;
        for (int gear : unlocked) {
            const std::string& name = gears.GetOrCreateGearViewRunner(gear).LocalizedName;
            if (gear / GearRunner::GearsPerSet != set) {
                set = gear / GearRunner::GearsPerSet;
                if (!m_text.empty()) m_text += "\n";
                m_text += texts.Text("GearSet.Name." + std::to_string(set)).value_or("") + ": ";
            } else {
                m_text += ", ";
            }
            m_text += name;
            m_gears.push_back(gear);
            m_names.push_back(name);
        }
        m_made = true;
    }

    ui::CachedLookup<ui::Text> m_label;
    bool m_made = false;
    std::vector<int> m_gears;
    std::vector<std::string> m_names;
    std::string m_text;
};

// The gear milestone's mark plays for a while each time it shows, then tells the milestones that
// its animation has ended (which hides it).
class MilestoneAnimation final : public engine::Behaviour {
public:
    static constexpr float kSeconds = 1.5f;

    MilestoneAnimation() = default;
    MilestoneAnimation(const MilestoneAnimation&) = default;

protected:
    void OnEnable() override { StartRoutine(Play()); }

private:
    static engine::Routine Play() {
        co_await engine::WaitForSeconds(kSeconds);
        if (GearMilestoneRunner* milestones = GearMilestoneRunner::Instance())
            milestones->AnimationEnded();
    }
};

// Until the chest screens exist: lists the cards of the chest just opened (again whenever
// another chest is opened while it shows) and, on its button, turns them all on the display
// copy in list order and ends the chest's sequence.
class ChestReveal : public engine::Behaviour {
public:
    engine::Ref<ui::Text> m_cards;

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

    void Collect() {
        if (ChestRunner* chests = ChestRunner::Instance()) {
            for (const auto& action : chests->RewardActions.Value()) {
                if (action) action->GiveFakeReward();
            }
            chests->CompleteChestSequence();
        }
        gameObject().SetActive(false);
    }

private:
    void Refresh() {
        ChestRunner* chests = ChestRunner::Instance();
        if (chests == nullptr || !m_cards) return;
        const ChestRunner::Actions& actions = chests->RewardActions.Value();
        if (Shown(actions)) return;
        m_shown.clear();
        for (const auto& action : actions) m_shown.push_back(action.get());
        std::string cards;
        for (const RewardAction* action : m_shown) {
            if (action == nullptr) continue;
            if (!cards.empty()) cards += "\n";
            const auto* coins = dynamic_cast<const MultiplyCoinRewardAction*>(action);
            const BigDouble amount = coins != nullptr ? coins->CoinAmount : action->Reward.Amount;
            // "3 gems · Rare": the reward's text with its amount, and its rarity.
            const LocalizationService& texts = LocalizationService::Instance();
            const std::string reward =
                texts.Text("Reward." + ToString(action->Reward.Type), {BigString::ToString(amount, 2)})
                    .value_or(std::string());
            const std::string rarity =
                texts.Text("Rarity." + ToString(action->Rarity)).value_or(std::string());
            cards += texts.Text("Hud.Chest.Card", {reward, rarity}).value_or(std::string());
        }
        m_cards->SetText(cards);
    }

    // Whether the cards listed are those of `actions`, in order.
    [[nodiscard]] bool Shown(const ChestRunner::Actions& actions) const {
        if (actions.size() != m_shown.size()) return false;
        for (std::size_t i = 0; i < m_shown.size(); ++i) {
            if (actions[i].get() != m_shown[i]) return false;
        }
        return true;
    }

    std::vector<const RewardAction*> m_shown;
};

constexpr float kPanelWidth = 1120.0f;
constexpr float kPanelHeight = 880.0f;
constexpr float kListWidth = kPanelWidth - 40.0f;
constexpr float kRowHeight = 70.0f;
constexpr float kBankHeight = 56.0f;
constexpr float kRowSpacing = 6.0f;
// Captions beside the values they name.
constexpr engine::Color kLabelColor(0.74f, 0.8f, 0.9f, 1.0f);

ui::Text& Label(GameObject& parent, const char* name, float width, float height, int size) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetSizeDelta({width, height});
    auto& text = rt.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(ui::TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    return text;
}

ui::Button& LabelledButton(GameObject& parent, const char* name, const char* key, float width,
                           float height, int size = 26) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetSizeDelta({width, height});
    rt.gameObject().AddComponent<ui::Image>(std::string("UI/Buttons/") + name);
    KeyCaption(rt.gameObject(), key, size);
    return rt.gameObject().AddComponent<ui::Button>();
}

// Keeps the list's content as high as its shown rows, so that the scroll view scrolls exactly
// over them.
class ListHeight final : public engine::Behaviour {
public:
    ListHeight() = default;
    ListHeight(const ListHeight& other) : engine::Behaviour(other) {}

protected:
    void LateUpdate() override {
        auto* rt = GetComponent<ui::RectTransform>();
        if (rt == nullptr) return;
        float height = 0.0f;
        int rows = 0;
        for (const GameObject* row : gameObject().Children()) {
            if (!row->activeSelf()) continue;
            if (const auto* rowRect = row->GetComponent<ui::RectTransform>()) {
                height += rowRect->sizeDelta().y;
                ++rows;
            }
        }
        if (rows > 1) height += kRowSpacing * static_cast<float>(rows - 1);
        if (rt->sizeDelta().y != height) rt->SetSizeDelta({rt->sizeDelta().x, height});
    }
};

// One text of a gear card, bound to a field of the card's gear.
template <class Element>
Element& GearField(GameObject& parent, const char* name, const char* cls, const char* field,
                   float width, float height, int size = 19) {
    ui::Text& text = Label(parent, name, width, height, size);
    return text.gameObject().AddComponent<Element>(cls, field);
}

// A column of a gear card: its parts one over the other.
GameObject& Column(GameObject& card, const char* name, float width) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &card);
    rt.SetSizeDelta({width, kRowHeight - 6});
    auto& layout = rt.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.childAlignment = ui::TextAnchor::MiddleLeft;
    return rt.gameObject();
}

// One gear: shown while its set is; its name over its level, its two boosts one over the other,
// the price of its next level and the button that pays it from the banked materials.
void GearCard(GameObject& list, int gear) {
    ui::RectTransform& card = ui::RectTransform::Create("Gear" + std::to_string(gear), &list);
    card.SetSizeDelta({kListWidth, kRowHeight});
    auto& layout = card.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.padding = {10, 10, 0, 0};
    layout.spacing = 10;
    layout.childAlignment = ui::TextAnchor::MiddleLeft;
    auto& context = card.gameObject().AddComponent<GearRunnerContext>(gear);
    card.gameObject().AddComponent<UIPropertySetActive>("GearViewRunner", "Show");
    GameObject& info = Column(card.gameObject(), "Info", 210);
    GearField<UIPropertyText>(info, "Name", "GearViewRunner", "LocalizedName", 210, 32, 22);
    ui::RectTransform& line = ui::RectTransform::Create("Line", &info);
    line.SetSizeDelta({210, 26});
    auto& lineLayout = line.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    lineLayout.spacing = 4;
    lineLayout.childAlignment = ui::TextAnchor::MiddleLeft;
    ui::Text& level = Label(line.gameObject(), "LevelLabel", 34, 26, 17);
    level.SetColor(kLabelColor);
    ShowKey(level, "Hud.Gear.Level");
    GearField<UIPropertyIntText>(line.gameObject(), "Level", "GearRunner", "Level", 60, 26, 19);
    GameObject& boosts = Column(card.gameObject(), "Boosts", 450);
    GearField<UIPropertyText>(boosts, "Boost1", "GearViewRunner", "Boost1Text", 450, 29);
    GearField<UIPropertyText>(boosts, "Boost2", "GearViewRunner", "Boost2Text", 450, 29);
    GearField<UIPropertyText>(card.gameObject(), "Cost", "GearViewRunner", "UpgradeRequirementText",
                              210, kRowHeight - 6);
    ui::Button& upgrade =
        LabelledButton(card.gameObject(), "Upgrade", "Hud.Gear.Upgrade", 140, kRowHeight - 14, 22);
    upgrade.gameObject().AddComponent<UIPropertyInteractable>("GearRunner", "UpgradeAvailable");
    engine::Ref<GearRunnerContext> target(&context);
    upgrade.onClick.AddListener([target] {
        if (target) target->OnUpgrade();
    });
}

// The head of the gear panel: its name, the milestone progress and its chest collector, and
// the close button (which the back key presses too); under it the banked materials.
void PanelHead(GameObject& panel) {
    ui::RectTransform& head = ui::RectTransform::Create("Head", &panel);
    head.SetSizeDelta({kListWidth, 72});
    auto& layout = head.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 12;
    layout.childAlignment = ui::TextAnchor::MiddleLeft;
    ShowKey(Label(head.gameObject(), "Title", 420, 72, 40), "Hud.Gear");
    ui::Text& milestone = Label(head.gameObject(), "Milestone", 260, 72, 26);
    milestone.SetAlignment(ui::TextAnchor::MiddleRight);
    milestone.gameObject().AddComponent<UIPropertyText>("GearMilestoneRunner", "ProgressText");
    ui::Button& collect =
        LabelledButton(head.gameObject(), "CollectChests", "Hud.Gear.CollectChests", 180, 64);
    collect.gameObject().AddComponent<UIPropertyInteractable>("GearMilestoneRunner",
                                                              "GearChestsToCollect");
    engine::Ref<GameObject> collector(&collect.gameObject());
    collect.onClick.AddListener([collector] {
        GearMilestoneRunner* milestones = GearMilestoneRunner::Instance();
        if (milestones != nullptr && collector)
            milestones->CollectGearChests(collector->transform().position());
    });
    engine::Ref<GameObject> target(&panel);
    ui::Button& close = LabelledButton(head.gameObject(), "Close", "Hud.Close", 180, 64);
    close.onClick.AddListener([target] {
        if (target) target->SetActive(false);
    });
    close.gameObject().AddComponent<AndroidBackButton>();
    Label(panel, "Bank", kListWidth, kBankHeight, 20).gameObject().AddComponent<BankedMaterialsText>();
}

// The gear panel over the middle of the screen, hidden until its button opens it: its head and
// the cards of the gears shown, in a list that scrolls (by dragging or the wheel) once they are
// more than it holds.
GameObject& GearPanel(GameObject& canvas) {
    ui::RectTransform& panel = ui::RectTransform::Create("GearPanel", &canvas);
    panel.SetSizeDelta({kPanelWidth, kPanelHeight});
    panel.gameObject().AddComponent<ui::Image>("UI/Popups/Panel");
    auto& layout = panel.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.padding = {20, 20, 20, 20};
    layout.spacing = 12;
    PanelHead(panel.gameObject());
    ui::RectTransform& list = ui::RectTransform::Create("List", &panel.gameObject());
    list.SetSizeDelta({kListWidth, kPanelHeight - 40 - 72 - kBankHeight - 2 * 12});
    auto& scroll = list.gameObject().AddComponent<ui::ScrollRect>();
    scroll.horizontal = false;
    ui::RectTransform& viewport = ui::RectTransform::Create("Viewport", &list.gameObject());
    viewport.StretchToParent();
    viewport.gameObject().AddComponent<ui::Image>("UI/Gear/List");
    ui::RectTransform& content = ui::RectTransform::Create("Content", &viewport.gameObject());
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& rows = content.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    rows.spacing = kRowSpacing;
    content.gameObject().AddComponent<ListHeight>();
    scroll.viewport = &viewport;
    scroll.content = &content;
    for (int gear = 0; gear < GearCollectionRunner::GearCount(); ++gear) {
        GearCard(content.gameObject(), gear);
    }
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

// The button at the foot of the screen that opens and closes the gear panel; it carries a mark
// while a gear can be upgraded.
void GearButton(GameObject& canvas, GameObject& panel) {
    ui::RectTransform& button = ui::RectTransform::Create("GearButton", &canvas);
    button.SetAnchors({1, 0}, {1, 0});
    button.SetPivot({1, 0});
    button.SetAnchoredPosition({-20, 10});
    button.SetSizeDelta({200, 100});
    button.gameObject().AddComponent<ui::Image>("UI/Buttons/Gear");
    KeyCaption(button.gameObject(), "Hud.Gear", 34);
    ui::RectTransform& mark = ui::RectTransform::Create("UpgradeAvailable", &button.gameObject());
    mark.SetAnchors({1, 1}, {1, 1});
    mark.SetSizeDelta({40, 40});
    mark.gameObject().AddComponent<ui::Image>("UI/Icons/Upgrade").SetRaycastTarget(false);
    mark.gameObject().AddComponent<UIPropertySetActive>("GearCollectionRunner",
                                                        "GearUpgradeAvailable");
    // A gear milestone's mark: shown from the milestone until its short animation has played.
    ui::RectTransform& milestone = ui::RectTransform::Create("Milestone", &button.gameObject());
    milestone.SetAnchors({0, 1}, {0, 1});
    milestone.SetSizeDelta({40, 40});
    milestone.gameObject().AddComponent<ui::Image>("UI/Icons/Milestone");
    milestone.gameObject().AddComponent<UIPropertySetActive>("GearMilestoneRunner",
                                                             "AnimationTriggered");
    milestone.gameObject().AddComponent<MilestoneAnimation>();
    engine::Ref<GameObject> target(&panel);
    button.gameObject().AddComponent<ui::Button>().onClick.AddListener([target] {
        if (target) target->SetActive(!target->activeSelf());
    });
}

// The popup of newly shown gear sets: their gears by name and a close button.
void RegisterGearSetPopup() {
    engine::Resources::Current().RegisterTemplate(kGearSetPopup, [](GameObject& root) {
        ui::RectTransform::Of(root).SetSizeDelta({700, 500});
        root.AddComponent<ui::Image>("UI/Popups/Panel");
        auto& layout = root.AddComponent<ui::VerticalLayoutGroup>();
        layout.padding = {30, 30, 30, 30};
        layout.spacing = 10;
        ShowKey(Label(root, "Title", 640, 70, 40), "Hud.Gear.NewSet");
        Label(root, "Gears", 640, 260, 28).gameObject().AddComponent<NewGearsText>();
        engine::Ref<GameObject> popup(&root);
        ui::Button& close = LabelledButton(root, "Close", "Hud.Close", 220, 80, 32);
        close.onClick.AddListener([popup] {
            if (popup) popup->SetActive(false);
        });
        close.gameObject().AddComponent<AndroidBackButton>();
    });
}

// The reveal on the chest-opening anchor, which the chest runner shows at every opening.
void BuildChestReveal(BindingManager& registry) {
    GameObject* parent = registry.ChestOpeningParent.Get();
    if (parent == nullptr) return;
    ui::RectTransform& rt = ui::RectTransform::Create("Reveal", parent);
    rt.SetSizeDelta({800, 900});
    GameObject& content = rt.gameObject();
    content.AddComponent<ui::Image>("UI/Popups/Panel");
    auto& layout = content.AddComponent<ui::VerticalLayoutGroup>();
    layout.padding = {30, 30, 30, 30};
    layout.spacing = 10;
    ShowKey(Label(content, "Title", 740, 70, 40), "Hud.Chest.Reveal");
    ui::Text& cards = Label(content, "Cards", 740, 620, 30);
    auto& reveal = parent->AddComponent<ChestReveal>();
    reveal.m_cards = engine::Ref<ui::Text>(&cards);
    engine::Ref<ChestReveal> target(&reveal);
    ui::Button& collect = LabelledButton(content, "Collect", "Hud.Collect", 260, 90, 32);
    collect.onClick.AddListener([target] {
        if (target) target->Collect();
    });
    collect.gameObject().AddComponent<AndroidBackButton>();
}

}  // namespace

void BuildGearHud(GameObject& canvas, BindingManager& registry) {
    GameObject& panel = GearPanel(canvas);
    GearButton(canvas, panel);
    // Below the screens' popups and overlays, which must cover the panel when they open.
    if (GameObject* screens = canvas.Find("Screens")) {
        const int below = screens->siblingIndex();
        canvas.Find("GearButton")->SetSiblingIndex(below);
        panel.SetSiblingIndex(below);
    }
    RegisterGearSetPopup();
    if (UIPopupManager* holder = registry.HeroLevelParent.Get()) {
        if (!holder->m_popupTemplate.valid()) {
            holder->m_popupTemplate = engine::Resources::Current().GetTemplate(kGearSetPopup);
        }
    }
    BuildChestReveal(registry);
}

}  // namespace delve::scenes
