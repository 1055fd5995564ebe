/*
 * Copies the live game's figures into a plain row and turns rows into text. ReadRow alone touches
 * the game's singletons; the two formatters work from their arguments, so a row read earlier still
 * prints its old figures after the game has moved on. Nothing is kept between calls.
 */
#include "app/player/PlayRecord.h"

#include <sstream>

#include "core/numbers/BigDouble.h"
#include "core/numbers/BigString.h"
#include "core/numbers/NumberFormat.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "state/record/PlayerData.h"

namespace delve::app::player {

MinuteRow ReadRow(std::int64_t minute, const PlayStats& stats) {
    const PlayerData& data = PlayerData::Instance();
    MinuteRow row;
    row.minute = minute;
    row.mainChunk = data.MainChunk.Value();
    row.lifetimeChunk = data.LifetimeChunk.Value();
    // The same coin value is taken twice: this text appears only in the summary, in brackets,
    // while the shown form appears in both outputs.
    row.coins = data.Coins.Value().ToString();
    row.coinsShown = BigString::ToString(data.Coins.Value(), 2);
    row.gems = data.Gems.Value();
    row.prestiges = data.LifetimePrestiges.Value();
    row.stats = stats;
    // With no team runner the level list stays empty and the row prints "heroes 0 []".
    if (HeroTeamRunner* team = HeroTeamRunner::Instance()) {
        for (int hero = 0; hero < HeroTeamRunner::NumHeroes(); ++hero) {
            const HeroRunner* runner = team->GetOrCreateHeroRunner(hero);
            // Heroes not found leave no gap. If heroes 0 and 2 are found at levels 25 and 4, the
            // list is 25, 4, so a position in it is not a hero's index and its size is the number
            // found.
            if (runner != nullptr && runner->Found.Value()) {
                row.heroLevels.push_back(runner->Level.Value());
            }
        }
    }
    return row;
}

std::string FormatRow(const MinuteRow& row) {
    std::ostringstream line;
    line << "minute " << row.minute << ": chunk " << row.mainChunk << " (lifetime "
         << row.lifetimeChunk << "), coins " << row.coinsShown << ", gems " << row.gems
         << ", heroes " << row.heroLevels.size() << " [";
    for (std::size_t i = 0; i < row.heroLevels.size(); ++i) {
        // The space goes before each level but the first, so 25 and 4 print as "[25 4]" and an
        // empty list as "[]".
        line << (i == 0 ? "" : " ") << row.heroLevels[i];
    }
    line << "], taps " << row.stats.taps << ", bosses won " << row.stats.bossesWon << " lost "
         << row.stats.bossesLost << ", prestiges " << row.prestiges;
    // The line has no newline at its end, unlike the summary, so the caller has to separate rows.
    return line.str();
}

// The counts come from the stats argument and not from last.stats, so they may be newer than the
// row that gives the chunk, coins and heroes.
std::string FormatSummary(const MinuteRow& last, const PlayStats& stats, std::int64_t frames,
                          double wallSeconds) {
    std::ostringstream text;
    // A simulated minute is 3600 frames, that is 60 a second: 5400 frames give 1.5 minutes,
    // whatever the wall time was.
    text << "summary: " << NumberFormat::FormatFixed(static_cast<double>(frames) / 3600.0, 2)
         << " simulated minutes (" << frames << " frames) in "
         << NumberFormat::FormatFixed(wallSeconds, 2) << " s\n"
         << "  reached chunk " << last.mainChunk << ", lifetime chunk " << last.lifetimeChunk
         << ", prestiges " << last.prestiges << "\n"
         << "  coins " << last.coinsShown << " (" << last.coins << "), gems " << last.gems
         << ", heroes found " << last.heroLevels.size() << "\n"
         << "  taps " << stats.taps << ", swipes " << stats.swipes << ", holds " << stats.holds
         << ", presses " << stats.presses << "\n"
         << "  hero upgrades " << stats.heroLevelsBought << ", skills " << stats.skillsActivated
         << ", ads " << stats.adsStarted << ", chests " << stats.chestsOpened << ", goals "
         << stats.goalsClaimed << "\n"
         << "  bosses won " << stats.bossesWon << ", lost " << stats.bossesLost << ", fought again "
         << stats.fightsAgain << ", villain fights " << stats.villainFights << ", prestiges taken "
         << stats.prestigesTaken << ", maps " << stats.mapsClosed << "\n";
    return text.str();
}

}  // namespace delve::app::player
