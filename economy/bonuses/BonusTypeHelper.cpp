/*
 * Sorts a bonus kind into time or multiplier with one range test, from which the starting value,
 * the combining function and the number format all follow. The origin is neutral for its
 * functions, so an empty input list has no effect and a first input passes through unchanged. The
 * stream builders chain the functions over their inputs, while the text builders format the number
 * first and hand it to the localisation service as an argument.
 */
#include "economy/bonuses/BonusTypeHelper.h"

#include <cmath>

#include "core/config/EnumNames.h"
#include "core/localisation/LocalizationService.h"
#include "core/numbers/NumberFormat.h"

namespace delve {
namespace {

rx::Observable<float> Fold(rx::Observable<float> running,
                           const std::vector<rx::Observable<float>>& inputs,
                           const BonusTypeHelper::FloatFunction& f) {
    for (const rx::Observable<float>& input : inputs) {
        // Each step wraps the stream built so far, with the running value as the left operand. The
        // lambda holds its own copy of f, so the stream does not depend on the caller's reference.
        running = rx::CombineLatest(running, input, [f](float a, float b) { return f(a, b); });
    }
    return running;
}

}  // namespace

bool BonusTypeHelper::IsTimeType(BonusTypeEnum kind) {
    const int value = static_cast<int>(kind);
    // The test relies on the time kinds standing together in the enum. A time kind added outside
    // these two ends would start from 1 and be multiplied.
    return value >= static_cast<int>(BonusTypeEnum::BossTime) &&
           value <= static_cast<int>(BonusTypeEnum::SkillGoldfingerDuration);
}

float BonusTypeHelper::GetOrigin(BonusTypeEnum kind) {
    return IsTimeType(kind) ? 0.0f : 1.0f;
}

rx::Observable<float> BonusTypeHelper::CreateOrigin(BonusTypeEnum kind) {
    return rx::Observable<float>::Return(GetOrigin(kind));
}

std::function<float(float)> BonusTypeHelper::CreateIdentityFunc(BonusTypeEnum kind) {
    return [origin = GetOrigin(kind)](float) { return origin; };
}

const BonusTypeHelper::FloatFunction& BonusTypeHelper::CreateFunction(BonusTypeEnum kind) {
    static const FloatFunction add = [](float a, float b) { return a + b; };
    static const FloatFunction multiply = [](float a, float b) { return a * b; };
    return IsTimeType(kind) ? add : multiply;
}

const BonusTypeHelper::FloatFunction& BonusTypeHelper::CreateFunctionStacking(BonusTypeEnum kind) {
    static const FloatFunction add = [](float a, float b) { return a + b; };
    // Subtracting 1 removes the base that both operands carry: from the origin, 1 + 1.5 - 1 = 1.5,
    // then 1.5 + 1.2 - 1 = 1.7.
    static const FloatFunction stack = [](float a, float b) { return a + b - 1.0f; };
    return IsTimeType(kind) ? add : stack;
}

const BonusTypeHelper::BigDoubleFunction& BonusTypeHelper::CreateBigDoubleFunction(
    BonusTypeEnum kind) {
    static const BigDoubleFunction add = [](const BigDouble& a, float b) {
        return a + BigDouble(static_cast<double>(b));
    };
    static const BigDoubleFunction multiply = [](const BigDouble& a, float b) {
        return a * BigDouble(static_cast<double>(b));
    };
    return IsTimeType(kind) ? add : multiply;
}

rx::Observable<float> BonusTypeHelper::CreateCombine(
    BonusTypeEnum kind, const std::vector<rx::Observable<float>>& inputs) {
    return Fold(CreateOrigin(kind), inputs, CreateFunction(kind));
}

rx::Observable<float> BonusTypeHelper::CreateCombineStacking(
    BonusTypeEnum kind, const std::vector<rx::Observable<float>>& first,
    const std::vector<rx::Observable<float>>& second) {
    const FloatFunction& f = CreateFunctionStacking(kind);
    // The inner fold's result is the starting value of the outer one, so the origin enters once.
    return Fold(Fold(CreateOrigin(kind), first, f), second, f);
}

std::string BonusTypeHelper::FormatToBonus(BonusTypeEnum kind, float value) {
    if (IsTimeType(kind)) return NumberFormat::FormatUpToTwoDecimals(value);
    return NumberFormat::FormatUpToTwoDecimals(std::fabs(value * 100.0f - 100.0f));
}

std::string BonusTypeHelper::AttributeKey(BonusTypeEnum kind) {
    // A kind without a name gives the bare prefix as its key.
    const auto name = NameOf(kind);
    return std::string("Attribute.") + std::string(name ? *name : std::string_view());
}

std::string BonusTypeHelper::GetAttributeText(BonusTypeEnum kind, float value) {
    return LocalizationService::Instance()
        .Text(AttributeKey(kind), {FormatToBonus(kind, value)})
        .value_or(std::string());
}

std::string BonusTypeHelper::GetStepText(BonusTypeEnum kind, float value) {
    if (IsTimeType(kind)) {
        const std::string sign = value > 0.0f ? "+" : "";
        return LocalizationService::Instance()
            .Text("Attribute.StepDuration", {sign + NumberFormat::FormatUpToTwoDecimals(value)})
            .value_or(std::string());
    }
    // Here value is the difference itself, not a multiplier around 1, so no 100 is subtracted:
    // 0.05 shows as "+5".
    return LocalizationService::Instance()
        .Text("Attribute.StepMultiplier",
              {"+" + NumberFormat::FormatUpToTwoDecimals(std::fabs(value * 100.0f))})
        .value_or(std::string());
}

}  // namespace delve
