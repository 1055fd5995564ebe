/*
 * Holds each step back until its rest is over and turns a found button into a counted tap.
 */
#include "app/player/PlayStep.h"

#include "app/player/Finger.h"
#include "app/player/PlayStats.h"

namespace delve::app::player {

bool PlayStep::TryAct(PlayContext& play) {
    if (play.frame < m_nextFrame) return false;
    if (!Act(play)) return false;
    // Only a successful act starts the rest: acting at frame 100 with a rest of 30 makes 130 the
    // next frame allowed.
    m_nextFrame = play.frame + m_restFrames;
    return true;
}

bool PlayStep::Press(PlayContext& play, const std::optional<engine::Vector2>& at) {
    if (!at) return false;
    play.finger.Tap(*at, kPressRestFrames);
    ++play.stats.presses;
    return true;
}

}  // namespace delve::app::player
