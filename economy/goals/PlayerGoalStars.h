#pragma once
// The star arithmetic of a goal measured by a counter: which stars a counter value reaches, the
// amount each star needs, and how far the counter is from the last claimed star to the next.
// The thresholds are those of the goal row; a negative threshold ends the stars early.

#include <vector>

#include "core/numbers/BigDouble.h"

namespace delve {

class PlayerGoalStars {
public:
    PlayerGoalStars() = delete;

    // How many leading thresholds the value reaches (a value equal to one reaches it), stopping
    // at the first negative threshold.
    [[nodiscard]] static int GetStarLevel(const BigDouble& value,
                                          const std::vector<BigDouble>& thresholds);
    // The amount of star `index`: 0 before the first, -1 past the last.
    [[nodiscard]] static BigDouble GetReq(int index, const std::vector<BigDouble>& thresholds);
    // (value - amount of the last claimed star) / (amount of the next - that), as a float,
    // clamped to 0..1; 0 when there is no next star or the span is empty.
    [[nodiscard]] static float GetProgress(const BigDouble& value, int claimedStars,
                                           const std::vector<BigDouble>& thresholds);
};

}  // namespace delve
