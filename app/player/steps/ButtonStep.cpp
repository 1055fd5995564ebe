#include "app/player/steps/ButtonStep.h"

#include "app/player/InterfaceLookup.h"

namespace delve::app::player {
ButtonStep::ButtonStep(Buttons buttons)
    : PlayStep(buttons.restFrames), m_buttons(std::move(buttons)) {}

bool ButtonStep::Act(PlayContext& play) {
    std::optional<engine::Vector2> at;
    for (const std::string& path : m_buttons.paths) {
        at = play.screen.Pressable(path);
        if (at) break;
    }
    if (!at && !m_buttons.names.empty()) {
        at = play.screen.PressableNamed(m_buttons.root, m_buttons.names, m_buttons.whenShown);
    }
    if (!Press(play, at)) return false;
    if (m_buttons.counter != nullptr) ++(play.stats.*m_buttons.counter);
    return true;
}

}  // namespace delve::app::player
