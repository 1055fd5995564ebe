#include "scenes/main/GearHud.h"

#include <string>
#include <vector>

#include "core/config/EnumNames.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/ui/bound/UIPropertyInteractable.h"
#include "core/ui/bound/UIPropertySetActive.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "core/ui/texts/UIPropertyText.h"
#include "economy/chests/ChestRunner.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearMilestoneRunner.h"
#include "economy/gear/GearRunnerContext.h"
#include "economy/gear/GearSetCollectionRunner.h"
#include "economy/gear/GearViewRunner.h"
#include "economy/rewards/RewardActions.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/CachedLookup.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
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
    void Update() override {
        CraftingRequirement banked;
        const auto& cells = PlayerData::Instance().BlocksCollected;
        for (std::size_t t = 0; t < cells.size() && t < banked.Resources.size(); ++t)
            banked.Resources[t] = cells[t].Value();
        const std::string materials = GearViewRunner::GetRequirementText(banked);
        Show(GetComponent<ui::Text>(), "Banked: " + (materials.empty() ? "nothing" : materials));
    }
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
    void Make(GearCollectionRunner& gears, const std::vector<int>& unlocked) {
        m_made = false;
        m_gears.clear();
        m_names.clear();
        m_text.clear();
        for (int gear : unlocked) {
            const std::string& name = gears.GetOrCreateGearViewRunner(gear).LocalizedName;
            if (!m_text.empty()) m_text += "\n";
            m_text += name.empty() ? "Gear " + std::to_string(gear) : name;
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
            cards += ToString(action->Reward.Type) + " " + amount.ToString() + " (" +
                     ToString(action->Rarity) + ")";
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

ui::Text& Label(GameObject& parent, const char* name, float width, float height, int size,
                const std::string& initial = std::string()) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetSizeDelta({width, height});
    auto& text = rt.gameObject().AddComponent<ui::Text>(initial);
    text.SetFontSize(size);
    text.SetAlignment(ui::TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    return text;
}

ui::Button& LabelledButton(GameObject& parent, const char* name, const char* caption, float width,
                           float height) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetSizeDelta({width, height});
    rt.gameObject().AddComponent<ui::Image>(std::string("UI/Buttons/") + name);
    ui::RectTransform& text = ui::RectTransform::Create("Label", &rt.gameObject());
    text.StretchToParent();
    auto& label = text.gameObject().AddComponent<ui::Text>(caption);
    label.SetFontSize(30);
    label.SetRaycastTarget(false);
    return rt.gameObject().AddComponent<ui::Button>();
}

// One text of a gear card, bound to a field of the card's gear.
template <class Element>
void GearField(GameObject& card, const char* name, const char* cls, const char* field,
               float width) {
    ui::Text& text = Label(card, name, width, 56, 26);
    text.gameObject().AddComponent<Element>(cls, field);
}

// One gear: shown while its set is; its number, name, level, boosts, the price of its next level
// and the button that pays it from the banked materials.
void GearCard(GameObject& list, int gear) {
    ui::RectTransform& card = ui::RectTransform::Create("Gear" + std::to_string(gear), &list);
    card.SetSizeDelta({1000, 56});
    auto& layout = card.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 10;
    auto& context = card.gameObject().AddComponent<GearRunnerContext>(gear);
    card.gameObject().AddComponent<UIPropertySetActive>("GearViewRunner", "Show");
    Label(card.gameObject(), "Number", 60, 56, 26, "#" + std::to_string(gear));
    GearField<UIPropertyText>(card.gameObject(), "Name", "GearViewRunner", "LocalizedName", 170);
    GearField<UIPropertyIntText>(card.gameObject(), "Level", "GearRunner", "Level", 50);
    GearField<UIPropertyText>(card.gameObject(), "Boost1", "GearViewRunner", "Boost1Text", 180);
    GearField<UIPropertyText>(card.gameObject(), "Boost2", "GearViewRunner", "Boost2Text", 180);
    GearField<UIPropertyText>(card.gameObject(), "Cost", "GearViewRunner", "UpgradeRequirementText",
                              200);
    ui::Button& upgrade = LabelledButton(card.gameObject(), "Upgrade", "Up", 100, 56);
    upgrade.gameObject().AddComponent<UIPropertyInteractable>("GearRunner", "UpgradeAvailable");
    engine::Ref<GearRunnerContext> target(&context);
    upgrade.onClick.AddListener([target] {
        if (target) target->OnUpgrade();
    });
}

// The head of the gear panel: the banked materials, the milestone progress and its chest
// collector, and the close button.
void PanelHead(GameObject& panel) {
    ui::RectTransform& head = ui::RectTransform::Create("Head", &panel);
    head.SetSizeDelta({1000, 70});
    auto& layout = head.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 12;
    Label(head.gameObject(), "Banked", 520, 70, 26)
        .gameObject()
        .AddComponent<BankedMaterialsText>();
    Label(head.gameObject(), "Milestone", 90, 70, 28)
        .gameObject()
        .AddComponent<UIPropertyText>("GearMilestoneRunner", "ProgressText");
    ui::Button& collect = LabelledButton(head.gameObject(), "CollectChests", "Chests", 160, 70);
    collect.gameObject().AddComponent<UIPropertyInteractable>("GearMilestoneRunner",
                                                              "GearChestsToCollect");
    collect.onClick.AddListener([] {
        if (GearMilestoneRunner* milestones = GearMilestoneRunner::Instance())
            milestones->CollectGearChests();
    });
    engine::Ref<GameObject> target(&panel);
    LabelledButton(head.gameObject(), "Close", "Close", 160, 70).onClick.AddListener([target] {
        if (target) target->SetActive(false);
    });
}

// The gear panel over the middle of the screen, hidden until its button opens it.
GameObject& GearPanel(GameObject& canvas) {
    ui::RectTransform& panel = ui::RectTransform::Create("GearPanel", &canvas);
    panel.SetSizeDelta({1040, 1200});
    auto& background = panel.gameObject().AddComponent<ui::Image>("UI/Popups/Panel");
    background.SetColor(engine::Color(0.1f, 0.1f, 0.15f, 0.95f));
    auto& layout = panel.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.padding = {20, 20, 20, 20};
    layout.spacing = 6;
    PanelHead(panel.gameObject());
    for (int gear = 0; gear < GearCollectionRunner::GearCount(); ++gear) {
        GearCard(panel.gameObject(), gear);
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
    ui::RectTransform& label = ui::RectTransform::Create("Label", &button.gameObject());
    label.StretchToParent();
    label.gameObject().AddComponent<ui::Text>("Gear").SetRaycastTarget(false);
    ui::RectTransform& mark = ui::RectTransform::Create("UpgradeAvailable", &button.gameObject());
    mark.SetAnchors({1, 1}, {1, 1});
    mark.SetSizeDelta({40, 40});
    mark.gameObject().AddComponent<ui::Image>("UI/Icons/Upgrade");
    mark.gameObject().AddComponent<UIPropertySetActive>("GearCollectionRunner",
                                                        "GearUpgradeAvailable");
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
        Label(root, "Title", 640, 70, 40, "New gear set");
        Label(root, "Gears", 640, 260, 32).gameObject().AddComponent<NewGearsText>();
        engine::Ref<GameObject> popup(&root);
        LabelledButton(root, "Close", "Close", 220, 80).onClick.AddListener([popup] {
            if (popup) popup->SetActive(false);
        });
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
    ui::Text& cards = Label(content, "Cards", 740, 700, 30);
    auto& reveal = parent->AddComponent<ChestReveal>();
    reveal.m_cards = engine::Ref<ui::Text>(&cards);
    engine::Ref<ChestReveal> target(&reveal);
    LabelledButton(content, "Collect", "Collect", 260, 90).onClick.AddListener([target] {
        if (target) target->Collect();
    });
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
