#pragma once
// Weighted random choice over a list of WeightedObject: a position is drawn in [0, total weight]
// and the weights are subtracted in list order until it reaches 0, so earlier entries win ties and
// an entry of weight 0 is chosen only when the position is already 0 on reaching it.
//
// When rounding of the single-precision sums leaves a little position over after the last entry,
// the last entry is chosen; an empty list gives the value type's default, without drawing.

#include <vector>

#include "core/numbers/PredictableRandom.h"
#include "core/numbers/WeightedObject.h"
#include "platform/engine/random/Random.h"

namespace delve {

class WeightedObjecExt {
public:
    WeightedObjecExt() = delete;

    // Draws the position from the engine's random source.
    template <typename T>
    static T AllotObject(const std::vector<WeightedObject<T>>& weights) {
        if (weights.empty()) return T{};
        const float total = TotalWeight(weights);
        return Walk(weights, engine::Random::Current().Range(0.0f, total));
    }

    // Draws the position from PredictableRandom, for layouts that must repeat.
    template <typename T>
    static T PredictableAllotObject(const std::vector<WeightedObject<T>>& weights) {
        if (weights.empty()) return T{};
        const float total = TotalWeight(weights);
        return Walk(weights, PredictableRandom::GetNextRangeFloat(0.0f, total));
    }

    template <typename T>
    static float TotalWeight(const std::vector<WeightedObject<T>>& weights) {
        float total = 0.0f;
        for (const auto& entry : weights) total += entry.Weight;
        return total;
    }

private:
    template <typename T>
    static T Walk(const std::vector<WeightedObject<T>>& weights, float position) {
        for (const auto& entry : weights) {
            position -= entry.Weight;
            if (position <= 0.0f) return entry.Value;
        }
        return weights.back().Value;
    }
};

}  // namespace delve
