/*
 * Counts in Watch the frames spent on one main chunk outside boss fights, and lets Act press a
 * start button once that count is long enough. A confirm button is pressed whenever one can be,
 * without regard to the count.
 */
#include "app/player/steps/PrestigeStep.h"

#include "app/player/InterfaceLookup.h"
#include "app/player/PlayStats.h"
#include "app/player/steps/BossWatch.h"
#include "state/record/PlayerData.h"

namespace delve::app::player {
namespace {

constexpr double kFramesPerSecond = 60.0;

}  // namespace

const std::vector<std::string>& PrestigeStep::StartButtons() {
    static const std::vector<std::string> names = {"Prestige", "PrestigeButton"};
    return names;
}

const std::vector<std::string>& PrestigeStep::ConfirmButtons() {
    static const std::vector<std::string> names = {"PrestigeConfirm", "ConfirmPrestige"};
    return names;
}

PrestigeStep::PrestigeStep()
    : PlayStep(60),
      m_fightShownBy(BossWatch::FightShownByPaths()),
      m_start("Canvas", StartButtons()),
      m_confirm("Canvas", ConfirmButtons()) {}

void PrestigeStep::Watch(PlayContext& play) {
    const int chunk = PlayerData::Instance().MainChunk.Value();
    if (chunk != m_chunk) {
        m_chunk = chunk;
        m_stalledFrames = 0;
    }
    // The chunk is compared before this return, so a chunk change during a fight still clears the
    // count.
    if (BossWatch::FightShown(play.screen, m_fightShownBy)) return;
    ++m_stalledFrames;
}

bool PrestigeStep::Act(PlayContext& play) {
    // Comes before the stall test because starting a prestige sets the count to zero, which would
    // hold the confirmation back.
    if (Press(play, play.screen.PressableNamed(m_confirm))) return true;
    const double stalled = static_cast<double>(m_stalledFrames) / kFramesPerSecond;
    // 90 seconds at 60 frames are 5400 counted frames; 5399 still return here.
    if (stalled < kStallSeconds) return false;
    if (!Press(play, play.screen.PressableNamed(m_start))) return false;
    ++play.stats.prestigesTaken;
    // The next run starts its own count.
    m_stalledFrames = 0;
    return true;
}

}  // namespace delve::app::player
