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

void PrestigeStep::Watch(PlayContext& play) {
    const int chunk = PlayerData::Instance().MainChunk.Value();
    if (chunk != m_chunk) {
        m_chunk = chunk;
        m_stalledFrames = 0;
    }
    for (const std::string& path : BossWatch::FightShownBy()) {
        if (play.screen.Shown(path) != nullptr) return;
    }
    ++m_stalledFrames;
}

bool PrestigeStep::Act(PlayContext& play) {
    if (Press(play, play.screen.PressableNamed("Canvas", ConfirmButtons()))) return true;
    const double stalled = static_cast<double>(m_stalledFrames) / kFramesPerSecond;
    if (stalled < kStallSeconds) return false;
    if (!Press(play, play.screen.PressableNamed("Canvas", StartButtons()))) return false;
    ++play.stats.prestigesTaken;
    // The next run starts its own count.
    m_stalledFrames = 0;
    return true;
}

}  // namespace delve::app::player
