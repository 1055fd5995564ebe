/*
 * Judges boss fights by comparing this frame's chunk, failed mark and fight display with what
 * earlier frames left in the members. Watch does all the work and Act never takes the finger. Each
 * fight that ends adds one win or one loss, and the waiting members keep a display that is still
 * up from being counted as another fight.
 */
#include "app/player/steps/BossWatch.h"

#include "app/player/InterfaceLookup.h"
#include "app/player/PlayStats.h"
#include "state/record/PlayerData.h"
#include "world/events/ZeVerezRunner.h"

namespace delve::app::player {

const std::vector<std::string>& BossWatch::FightShownBy() {
    static const std::vector<std::string> paths = {"Canvas/BossHud/Timer", "Canvas/BossTimer",
                                                   "Canvas/Boss/Timer", "Canvas/BossHud"};
    return paths;
}

std::vector<InterfaceLookup::Path> BossWatch::FightShownByPaths() {
    std::vector<InterfaceLookup::Path> paths;
    for (const std::string& path : FightShownBy()) paths.emplace_back(path);
    return paths;
}

bool BossWatch::FightShown(const InterfaceLookup& screen,
                           const std::vector<InterfaceLookup::Path>& paths) {
    for (const InterfaceLookup::Path& path : paths) {
        if (screen.Shown(path) != nullptr) return true;
    }
    return false;
}

void BossWatch::Watch(PlayContext& play) {
    const PlayerData& data = PlayerData::Instance();
    const int chunk = data.MainChunk.Value();
    const bool failed = data.BossFailedLastTime.Value();
    const bool shown = FightShown(play.screen, m_fightShownBy);
    if (m_wonChunk >= 0 && chunk != m_wonChunk) m_wonChunk = -1;
    if (m_fighting) {
        // Tested first, so moving from chunk 10 to 11 is a win even if the failed mark is set in
        // the same frame.
        if (chunk > m_fightChunk) {
            ++play.stats.bossesWon;
            m_fighting = false;
        } else if (!shown && !failed && chunk == m_fightChunk) {
            // The fight closed on a kill: the run moves on once the reward panel is collected.
            ++play.stats.bossesWon;
            m_fighting = false;
            // The chunk has not moved yet, so it is remembered: a display shown again on chunk 10
            // opens no new fight until the chunk changes.
            m_wonChunk = chunk;
        } else if ((failed && !m_failed) || chunk < m_fightChunk || !shown) {
            // Marked as failed, sent back, or the fight closed without moving on.
            ++play.stats.bossesLost;
            m_fighting = false;
            // Without this, a lost fight's display would start a second fight on the next frame.
            m_waitForClose = shown;
        }
    } else if (shown && !m_waitForClose && m_wonChunk < 0) {
        // The start is only recorded here; the outcome is judged from the next frame on.
        m_fighting = true;
        m_fightChunk = chunk;
        if (const ZeVerezRunner* villain = ZeVerezRunner::Instance();
            villain != nullptr && villain->ZeVerezBattle.Value())
            ++play.stats.villainFights;
    }
    // "Fight again" starts the next fight on the same screen.
    if (!shown || play.stats.fightsAgain != m_fightsAgain) m_waitForClose = false;
    // A press raises this count after the frame's watching is done, so it is noticed one frame
    // later.
    m_fightsAgain = play.stats.fightsAgain;
    // Kept so that only a change from false to true counts as a failure; a mark left from an
    // earlier fight does not end a new one.
    m_failed = failed;
}

}  // namespace delve::app::player
