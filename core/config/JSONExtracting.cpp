#include "core/config/JSONExtracting.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace delve {

std::int64_t JSONExtracting::IntegerOf(const io::Json& number, std::int64_t low,
                                       std::int64_t high) {
    if (number.HasInteger()) {
        const std::int64_t value = number.IntegerValue();
        if (value < low || value > high) {
            throw std::out_of_range("Value " + std::to_string(value) +
                                    " is outside the range of the integer type");
        }
        return value;
    }
    const double value = std::trunc(number.NumberValue());
    // Compare in double: high + 1 is a power of two for the 32- and 64-bit bounds, so exact.
    const double highBound = static_cast<double>(high) + 1.0;
    if (!(value >= static_cast<double>(low) && value < highBound)) {
        throw std::out_of_range("Value " + number.Write() +
                                " is outside the range of the integer type");
    }
    return static_cast<std::int64_t>(value);
}

bool JSONExtracting::asBool(const io::Json& json, std::string_view name,
                            const OrDefault<bool>& orDefault) {
    return JSONConverter::Get<bool>(
        json, name, [](const io::Json& v) { return v.BoolValue(); }, orDefault, io::JsonKind::Bool);
}

int JSONExtracting::asInt(const io::Json& json, std::string_view name,
                          const OrDefault<int>& orDefault) {
    return JSONConverter::Get<int>(
        json, name,
        [](const io::Json& v) {
            return static_cast<int>(
                IntegerOf(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        },
        orDefault, io::JsonKind::Number);
}

std::int64_t JSONExtracting::asLong(const io::Json& json, std::string_view name,
                                    const OrDefault<std::int64_t>& orDefault) {
    return JSONConverter::Get<std::int64_t>(
        json, name,
        [](const io::Json& v) {
            return IntegerOf(v, std::numeric_limits<std::int64_t>::min(),
                             std::numeric_limits<std::int64_t>::max());
        },
        orDefault, io::JsonKind::Number);
}

std::optional<float> JSONExtracting::FiniteFloatOf(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    constexpr double kLargest = std::numeric_limits<float>::max();
    // 2^128 - 2^103: halfway between the largest float and the next power of two. Round to
    // nearest even takes this midpoint itself up to the infinity.
    constexpr double kMidpoint = 0x1.ffffffp127;
    const double magnitude = std::fabs(value);
    if (magnitude >= kMidpoint) return std::nullopt;
    // Converting a double beyond the largest float is undefined even when it would round down:
    // give those the largest float, as rounding to nearest does.
    if (magnitude > kLargest) {
        return value > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(value);
}

float JSONExtracting::asFloat(const io::Json& json, std::string_view name,
                              const OrDefault<float>& orDefault) {
    return JSONConverter::Get<float>(
        json, name,
        [](const io::Json& v) {
            const double value = v.NumberValue();
            if (!std::isfinite(value)) return static_cast<float>(value);
            const std::optional<float> rounded = FiniteFloatOf(value);
            // A finite double that rounds past the float range has no float value; treat it like
            // a mistyped field rather than making an infinity of it.
            if (!rounded) {
                throw std::out_of_range("Value " + v.Write() +
                                        " is outside the range of the float type");
            }
            return *rounded;
        },
        orDefault, io::JsonKind::Number);
}

std::string JSONExtracting::asString(const io::Json& json, std::string_view name,
                                     const OrDefault<std::string>& orDefault) {
    return JSONConverter::Get<std::string>(
        json, name, [](const io::Json& v) { return v.Text(); }, orDefault, io::JsonKind::String);
}

BigDouble JSONExtracting::asBigDouble(const io::Json& json, std::string_view name,
                                      const OrDefault<BigDouble>& orDefault) {
    return JSONConverter::Get<BigDouble>(
        json, name, [](const io::Json& v) { return BigDouble::Parse(v.Text()); }, orDefault,
        io::JsonKind::String);
}

io::Json JSONExtracting::asJsonTree(const io::Json& json, std::string_view name,
                                    io::JsonKind expectedType) {
    return JSONConverter::Get<io::Json>(
        json, name, [](const io::Json& v) { return v; },
        [expectedType] { return io::Json::OfKind(expectedType); }, expectedType);
}

}  // namespace delve
