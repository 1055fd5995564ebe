/*
 * Tries the exact paths in their order, takes a named button only when no path gives a point, and
 * counts the press only after it succeeded.
 */
#include "app/player/steps/ButtonStep.h"

#include "app/player/InterfaceLookup.h"

namespace delve::app::player {
// The base reads restFrames before the move, and m_named reads m_buttons, so m_buttons must stay
// declared before it.
ButtonStep::ButtonStep(Buttons buttons)
    : PlayStep(buttons.restFrames),
      m_buttons(std::move(buttons)),
      m_named(m_buttons.root, m_buttons.names, m_buttons.whenShown) {
    for (const std::string& path : m_buttons.paths) m_paths.emplace_back(path);
}

bool ButtonStep::Act(PlayContext& play) {
    std::optional<engine::Vector2> at;
    for (const InterfaceLookup::Path& path : m_paths) {
        at = play.screen.Pressable(path);
        if (at) break;
    }
    if (!at && !m_buttons.names.empty()) {
        at = play.screen.PressableNamed(m_named);
    }
    if (!Press(play, at)) return false;
    if (m_buttons.counter != nullptr) ++(play.stats.*m_buttons.counter);
    return true;
}

}  // namespace delve::app::player
