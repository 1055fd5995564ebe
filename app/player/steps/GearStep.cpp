#include "app/player/steps/GearStep.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "app/player/InterfaceLookup.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearRunner.h"
#include "economy/gear/GearRunnerContext.h"
#include "app/player/Finger.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/layout/RectTransform.h"

namespace delve::app::player {
namespace {

// The card to pay for: among those whose upgrade can be paid, the gear of the lowest level (a
// gear still to craft first). A gear's boosts grow by the same step at every level while its
// price grows with the level, so the lowest level buys the most for the materials, and crafting
// a new gear adds boosts no level of an old one gives.
const engine::GameObject* CheapestUpgrade(const engine::GameObject& cards) {
    GearCollectionRunner* gears = GearCollectionRunner::Instance();
    if (gears == nullptr) return nullptr;
    const engine::GameObject* best = nullptr;
    int bestLevel = 0;
    for (const engine::GameObject* card : cards.Children()) {
        if (!card->activeInHierarchy()) continue;
        const auto* context = card->GetComponent<GearRunnerContext>();
        const engine::GameObject* upgrade = card->Find("Upgrade");
        const auto* button = upgrade != nullptr ? upgrade->GetComponent<ui::Selectable>() : nullptr;
        if (context == nullptr || button == nullptr || !button->IsInteractable()) continue;
        const int level = gears->GetOrCreateGearRunner(context->m_gearIndex).Level.Value();
        if (best == nullptr || level < bestLevel) {
            best = card;
            bestLevel = level;
        }
    }
    return best;
}

// A drag of the list that brings the card's middle to the list's middle, at most most of the
// list's height at a time; nothing when the list or the card has no place on the screen.
std::optional<std::deque<engine::Vector2>> DragTowards(const engine::GameObject& list,
                                                       const engine::GameObject& card) {
    const auto* view = list.GetComponent<ui::RectTransform>();
    const auto* place = card.GetComponent<ui::RectTransform>();
    if (view == nullptr || place == nullptr) return std::nullopt;
    const ui::Rect shown = view->WorldRect();
    const float by = std::clamp(shown.center().y - place->WorldRect().center().y,
                                -shown.height * 0.4f, shown.height * 0.4f);
    if (std::fabs(by) < 1.0f) return std::nullopt;
    // From the list's left margin, beside the cards' texts and clear of their buttons.
    const engine::Vector2 from{shown.x + 4.0f, shown.center().y - by * 0.5f};
    std::deque<engine::Vector2> path;
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
        path.push_back({from.x, from.y + by * static_cast<float>(i) / kSteps});
    }
    return path;
}

}  // namespace

bool GearStep::Act(PlayContext& play) {
    const engine::GameObject* panel = play.screen.Shown(m_panel);
    if (panel == nullptr) {
        // The panel is opened only when the mark says a level can be paid for.
        if (play.screen.Shown(m_mark) == nullptr) return false;
        return Press(play, play.screen.Pressable(m_button));
    }
    const engine::GameObject* cards = play.screen.Shown(m_cards);
    if (const engine::GameObject* card = cards != nullptr ? CheapestUpgrade(*cards) : nullptr) {
        const engine::GameObject* upgrade = card->Find("Upgrade");
        if (Press(play, InterfaceLookup::PressPoint(*upgrade))) return true;
        // Out of the list's view: drag it there first.
        if (const engine::GameObject* list = play.screen.Shown(m_list)) {
            if (auto path = DragTowards(*list, *card)) {
                play.finger.Swipe(*path, kPressRestFrames);
                return true;
            }
        }
    }
    if (Press(play, play.screen.Pressable(m_collectChests))) return true;
    return Press(play, play.screen.Pressable(m_close));
}

}  // namespace delve::app::player
