#pragma once
// The standings of a tournament: the ghost runs replayed on the player's tournament clock, each
// with its own delay, ranked against the player's row.
//
// The tournament's time is cut into `points` intervals of `interval` whole seconds. A ghost
// moves linearly from its value at the previous point to the value at the current point across
// each interval, and stays at its last value after the end; before its delay has passed it
// scores -1 and is not shown. Scores are computed in 32 bits and saturated to 16.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "online/tournament/TournamentRunStruct.h"

namespace delve {

class TournamentStandings {
public:
    TournamentStandings() = delete;

    // The point of a tournament time: floor(t / interval), at most the last point, 0 for a
    // negative t.
    [[nodiscard]] static std::int32_t GetNextPoint(double seconds, std::int32_t interval,
                                                   std::int32_t points);
    // The score of a run `seconds` after its own start; -1 before it.
    [[nodiscard]] static std::int16_t GhostScore(std::span<const std::int16_t> run, double seconds,
                                                 std::int32_t interval, std::int32_t points);
    // Drops every run of an excluded player id, scores the others at `elapsedSeconds` of the
    // player's clock (minus their delays), appends the player's row (its score as given) and
    // sorts by score, highest first, keeping list order among equal scores (so the player comes
    // after the ghosts it ties with). Returns the player's 1-based position.
    static std::int32_t Rank(std::vector<TournamentRunStruct>& runs,
                             const std::vector<std::string>& excludedIds,
                             TournamentRunStruct player, double elapsedSeconds,
                             std::int32_t interval, std::int32_t points);
};

}  // namespace delve
