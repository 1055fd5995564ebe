/*
 * Computes one limited step: 0.5 towards 1 by 0.25 gives 0.75.
 */
#include "sound/players/ParameterSlew.h"

#include <cmath>

namespace delve {

float ParameterSlew::MoveTowards(float current, float target, float maxDelta) {
    // Tested first to prevent overshoot.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace delve
