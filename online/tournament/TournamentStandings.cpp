/*
 * Scores recorded ghost runs at one moment of the tournament and places the player among them.
 * Rank drives the work: it filters the list, has GhostScore value each remaining run through
 * GetNextPoint, then reorders the caller's vector in place. Scores are recomputed from the run and
 * the time at each call, so nothing carries over from an earlier ranking.
 */
#include "online/tournament/TournamentStandings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace delve {
namespace {

std::int16_t Saturate16(std::int64_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

std::int32_t TournamentStandings::GetNextPoint(double seconds, std::int32_t interval,
                                               std::int32_t points) {
    // The negated comparison also catches NaN, which "seconds <= 0.0" would let through.
    if (!(seconds > 0.0) || interval <= 0 || points <= 0) return 0;
    const double point = std::floor(seconds / static_cast<double>(interval));
    // Compared as doubles before the cast, since converting a value too large for 32 bits is
    // undefined.
    if (point >= static_cast<double>(points - 1)) return points - 1;
    return static_cast<std::int32_t>(point);
}

std::int16_t TournamentStandings::GhostScore(std::span<const std::int16_t> run, double seconds,
                                             std::int32_t interval, std::int32_t points) {
    if (seconds < 0.0 || std::isnan(seconds)) return -1;
    if (run.empty() || interval <= 0) return 0;
    // A run with fewer values than `points` is held at its last value instead of being read past
    // its end.
    const std::int32_t p = std::min<std::int32_t>(GetNextPoint(seconds, interval, points),
                                                  static_cast<std::int32_t>(run.size()) - 1);
    const std::int32_t a = p > 0 ? run[static_cast<std::size_t>(p - 1)] : 0;
    const std::int32_t b = run[static_cast<std::size_t>(p)];
    // With interval 960 and run {10, 30}, 1440 s gives p = 1, f = 480 / 960 = 0.5 and a score of
    // 10 + 10 = 20. The cap at 1.0 holds the last value once the time is over.
    const double f = std::min(
        1.0, (seconds - static_cast<double>(p) * interval) / static_cast<double>(interval));
    return Saturate16(static_cast<std::int64_t>(a) +
                      static_cast<std::int64_t>(std::trunc(f * static_cast<double>(b - a))));
}

std::int32_t TournamentStandings::Rank(std::vector<TournamentRunStruct>& runs,
                                       const std::vector<std::string>& excludedIds,
                                       TournamentRunStruct player, double elapsedSeconds,
                                       std::int32_t interval, std::int32_t points) {
    std::erase_if(runs, [&excludedIds](const TournamentRunStruct& run) {
        return std::find(excludedIds.begin(), excludedIds.end(), run.PlayerId) !=
               excludedIds.end();
    });
    for (TournamentRunStruct& run : runs) {
        run.CurrentScore =
            GhostScore(run.Run, elapsedSeconds - static_cast<double>(run.Variation), interval,
                       points);
    }
    // Copied first, because the row is moved into the list and its id is still needed for the
    // search below.
    const std::string playerId = player.PlayerId;
    runs.push_back(std::move(player));
    // The order is found on indices and each run moved once.
    std::vector<std::size_t> order(runs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&runs](std::size_t a, std::size_t b) {
        return runs[a].CurrentScore > runs[b].CurrentScore;
    });
    std::vector<TournamentRunStruct> sorted;
    sorted.reserve(runs.size());
    for (const std::size_t i : order) sorted.push_back(std::move(runs[i]));
    runs.swap(sorted);
    std::int32_t rank = -1;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        // A row with a negative score is not counted, so a player given one gets -1.
        if (runs[k].CurrentScore >= 0 && runs[k].PlayerId == playerId) {
            rank = static_cast<std::int32_t>(k + 1);
        }
    }
    return rank;
}

}  // namespace delve
