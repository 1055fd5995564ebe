/*
 * Turns a counter value and a row's thresholds into stars and progress. GetProgress takes both
 * ends of its range from GetReq, where a negative amount means that there is no such star.
 */
#include "economy/goals/PlayerGoalStars.h"

#include <algorithm>
#include <cmath>

namespace delve {

int PlayerGoalStars::GetStarLevel(const BigDouble& value,
                                  const std::vector<BigDouble>& thresholds) {
    const int count = static_cast<int>(thresholds.size());
    for (int i = 0; i < count; ++i) {
        const BigDouble& threshold = thresholds[static_cast<std::size_t>(i)];
        if (threshold < BigDouble::ZERO || value < threshold) return i;
    }
    return count;
}

BigDouble PlayerGoalStars::GetReq(int index, const std::vector<BigDouble>& thresholds) {
    if (index < 0) return BigDouble::ZERO;
    if (index < static_cast<int>(thresholds.size())) {
        return thresholds[static_cast<std::size_t>(index)];
    }
    return BigDouble(-1.0);
}

float PlayerGoalStars::GetProgress(const BigDouble& value, int claimedStars,
                                   const std::vector<BigDouble>& thresholds) {
    const BigDouble next = GetReq(claimedStars, thresholds);
    // No star left: nothing to make progress towards.
    if (next < BigDouble::ZERO) return 0.0f;
    const BigDouble last = GetReq(claimedStars - 1, thresholds);
    const BigDouble span = next - last;
    // Equal or descending thresholds leave no range to divide by, so progress jumps from 0 to 1
    // when the value reaches next.
    if (!(BigDouble::ZERO < span)) return value < next ? 0.0f : 1.0f;
    // With thresholds 10 and 50, one claimed star and a value of 30, this is (30 - 10) / (50 - 10)
    // = 0.5.
    const float quotient = ((value - last) / span).ToFloat();
    // std::clamp would pass NaN through unchanged.
    if (std::isnan(quotient)) return 0.0f;
    return std::clamp(quotient, 0.0f, 1.0f);
}

}  // namespace delve
