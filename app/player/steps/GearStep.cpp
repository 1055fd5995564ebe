#include "app/player/steps/GearStep.h"

#include <optional>

#include "app/player/InterfaceLookup.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearRunner.h"
#include "economy/gear/GearRunnerContext.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::app::player {
namespace {

// The card to pay for: among those whose upgrade can be pressed, the gear of the lowest level
// (a gear still to craft first). A gear's boosts grow by the same step at every level while its
// price grows with the level, so the lowest level buys the most for the materials, and crafting
// a new gear adds boosts no level of an old one gives.
std::optional<engine::Vector2> CheapestUpgrade(const engine::GameObject& panel) {
    GearCollectionRunner* gears = GearCollectionRunner::Instance();
    if (gears == nullptr) return std::nullopt;
    std::optional<engine::Vector2> best;
    int bestLevel = 0;
    for (const InterfaceLookup::Row& card : InterfaceLookup::PressableRows(panel, "Upgrade")) {
        const auto* context = card.row->GetComponent<GearRunnerContext>();
        if (context == nullptr) continue;
        const int level = gears->GetOrCreateGearRunner(context->m_gearIndex).Level.Value();
        if (!best || level < bestLevel) {
            best = card.press;
            bestLevel = level;
        }
    }
    return best;
}

}  // namespace

bool GearStep::Act(PlayContext& play) {
    const engine::GameObject* panel = play.screen.Shown(m_panel);
    if (panel == nullptr) {
        // The panel is opened only when the mark says a level can be paid for.
        if (play.screen.Shown(m_mark) == nullptr) return false;
        return Press(play, play.screen.Pressable(m_button));
    }
    if (Press(play, CheapestUpgrade(*panel))) return true;
    if (Press(play, play.screen.Pressable(m_collectChests))) return true;
    return Press(play, play.screen.Pressable(m_close));
}

}  // namespace delve::app::player
