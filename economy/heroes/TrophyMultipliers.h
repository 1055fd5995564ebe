#pragma once
// The damage factors of the tournament trophies, which the hero damage formulas multiply in: one
// for the main hero's taps, one for the companions, one for all damage. They live for the process
// and are 1 until the tournament runner of a scene sets them from the trophies held; the runner
// puts them back to 1 when it goes. Damage runners made before that runner follow them all the
// same.

#include "core/numbers/BigDouble.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class TrophyMultipliers {
public:
    static TrophyMultipliers& Instance();

    TrophyMultipliers(const TrophyMultipliers&) = delete;
    TrophyMultipliers& operator=(const TrophyMultipliers&) = delete;

    rx::ReactiveProperty<BigDouble> Hero{BigDouble(1.0)};
    rx::ReactiveProperty<BigDouble> Companion{BigDouble(1.0)};
    rx::ReactiveProperty<BigDouble> All{BigDouble(1.0)};

    // All three back to 1.
    void Reset();

private:
    TrophyMultipliers() = default;
};

}  // namespace delve
