#pragma once
// The figures of a played run as the running game shows them: one row per simulated minute and
// the lines headless play prints of them. A row reads the record and the runners, never a
// figure of its own making, so what it says is what a player would see on the screen.

#include <cstdint>
#include <string>
#include <vector>

#include "app/player/PlayStats.h"

namespace delve::app::player {

struct MinuteRow {
    std::int64_t minute = 0;
    int mainChunk = 0;
    int lifetimeChunk = 0;
    // In the save's own text of big numbers, and as the interface shows them.
    std::string coins;
    std::string coinsShown;
    int gems = 0;
    // The level of every hero and companion found so far, by index.
    std::vector<int> heroLevels;
    int prestiges = 0;
    PlayStats stats;
};

// The row of the game as it stands now.
[[nodiscard]] MinuteRow ReadRow(std::int64_t minute, const PlayStats& stats);

// "minute 3: chunk 12 (lifetime 12), coins 1.52K, gems 5, heroes 2 [25 4], taps 1200,
// bosses won 0 lost 0, prestiges 0"
[[nodiscard]] std::string FormatRow(const MinuteRow& row);

// The closing lines of a run: where it ended and what the player did.
[[nodiscard]] std::string FormatSummary(const MinuteRow& last, const PlayStats& stats,
                                        std::int64_t frames, double wallSeconds);

}  // namespace delve::app::player
