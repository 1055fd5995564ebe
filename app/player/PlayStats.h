#pragma once
// What the scripted player has done and seen in a run: its gestures and presses, and the
// bosses it fought as it saw them end (won: the game moved on past the boss chunk; lost: the
// game marked the boss as failed).

#include <cstdint>

namespace delve::app::player {

struct PlayStats {
    std::int64_t taps = 0;
    std::int64_t swipes = 0;
    std::int64_t holds = 0;
    std::int64_t presses = 0;
    std::int64_t heroLevelsBought = 0;
    std::int64_t skillsActivated = 0;
    std::int64_t adsStarted = 0;
    std::int64_t chestsOpened = 0;
    std::int64_t goalsClaimed = 0;
    std::int64_t prestigesTaken = 0;
    std::int64_t bossesWon = 0;
    std::int64_t bossesLost = 0;
    std::int64_t fightsAgain = 0;
    // Boss fights the villain took over.
    std::int64_t villainFights = 0;
    // Times the world map was closed to go on playing.
    std::int64_t mapsClosed = 0;
};

}  // namespace delve::app::player
