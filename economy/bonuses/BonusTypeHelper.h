#pragma once
// How values of a bonus kind combine and how they are written for the player. Two classes of
// kinds exist: time kinds (BossTime and the four skill durations, 7 to 11) add seconds and start
// from 0; every other value, None and the counts included, is a multiplier kind that multiplies
// and starts from 1. Stacking adds the excesses of multipliers over 1 instead of multiplying them
// (1.5 and 1.2 stack to 1.7, where a product would give 1.8); time kinds simply add.
//
// The combining operations fold float streams in single precision, in list order, over the latest
// value of each input: a combined stream publishes once every input has published, then on every
// value of any input.

#include <functional>
#include <string>
#include <vector>

#include "core/numbers/BigDouble.h"
#include "platform/rx/Observable.h"
#include "state/enums/BonusTypeEnum.h"

namespace delve {

class BonusTypeHelper {
public:
    using FloatFunction = std::function<float(float, float)>;
    using BigDoubleFunction = std::function<BigDouble(const BigDouble&, float)>;

    BonusTypeHelper() = delete;

    [[nodiscard]] static bool IsTimeType(BonusTypeEnum kind);
    // 0 for time kinds, 1 otherwise.
    [[nodiscard]] static float GetOrigin(BonusTypeEnum kind);
    // One value, the origin.
    [[nodiscard]] static rx::Observable<float> CreateOrigin(BonusTypeEnum kind);
    // A function that ignores its input and returns the origin.
    [[nodiscard]] static std::function<float(float)> CreateIdentityFunc(BonusTypeEnum kind);

    // a + b for time kinds, a x b otherwise. The functions are made once per class of kind and
    // shared by every caller.
    [[nodiscard]] static const FloatFunction& CreateFunction(BonusTypeEnum kind);
    // a + b for time kinds, a + b - 1 otherwise.
    [[nodiscard]] static const FloatFunction& CreateFunctionStacking(BonusTypeEnum kind);
    // A float bonus applied to a big-number total: a + b for time kinds, a x b otherwise.
    [[nodiscard]] static const BigDoubleFunction& CreateBigDoubleFunction(BonusTypeEnum kind);

    // The origin combined with every input in order (sum or product).
    [[nodiscard]] static rx::Observable<float> CreateCombine(
        BonusTypeEnum kind, const std::vector<rx::Observable<float>>& inputs);
    // The origin stacked with every input of the first list, then of the second.
    [[nodiscard]] static rx::Observable<float> CreateCombineStacking(
        BonusTypeEnum kind, const std::vector<rx::Observable<float>>& first,
        const std::vector<rx::Observable<float>>& second);

    // The number a bonus text shows: for multiplier kinds the percentage by which the value
    // differs from 1 (1.25 and 0.75 both give 25), for time kinds the seconds; "0.##".
    [[nodiscard]] static std::string FormatToBonus(BonusTypeEnum kind, float value);
    // The localised line "Attribute." + member name, with FormatToBonus as its argument; empty
    // when the text is missing.
    [[nodiscard]] static std::string GetAttributeText(BonusTypeEnum kind, float value);
    // The localised line of what one more gear level adds: "Attribute.StepMultiplier" with
    // "+" and the percentage, or "Attribute.StepDuration" with the seconds (a "+" only when
    // positive); empty when the text is missing.
    [[nodiscard]] static std::string GetStepText(BonusTypeEnum kind, float value);

    // The text key of a kind's attribute line.
    [[nodiscard]] static std::string AttributeKey(BonusTypeEnum kind);
};

}  // namespace delve
