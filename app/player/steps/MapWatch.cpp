/*
 * Keeps the last call's visibility in m_shown, so only a change from shown to hidden counts, once
 * per closing.
 */
#include "app/player/steps/MapWatch.h"

#include "app/player/PlayStats.h"

namespace delve::app::player {

void MapWatch::Watch(PlayContext& play) {
    const bool shown = play.screen.Shown(m_panel) != nullptr;
    if (m_shown && !shown) ++play.stats.mapsClosed;
    m_shown = shown;
}

}  // namespace delve::app::player
