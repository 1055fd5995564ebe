#pragma once
// The single-precision values at the edges of the range, and numbers just inside and just
// outside it, for the readers that take a JSON number into a float field. Compare read values
// with SameFloat: it tells a negative zero from zero.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/Json.h"

namespace delve::testing {

struct FloatEdge {
    std::string name;
    float value;
};

// Every one must read back bit for bit from the text the JSON writer gives it.
inline std::vector<FloatEdge> FiniteFloatEdges() {
    using L = std::numeric_limits<float>;
    return {
        {"largest", L::max()},
        {"lowest", L::lowest()},
        {"smallest normal", L::min()},
        {"negative smallest normal", -L::min()},
        {"smallest subnormal", L::denorm_min()},
        {"negative smallest subnormal", -L::denorm_min()},
        {"largest subnormal", std::nextafter(L::min(), 0.0f)},
        {"zero", 0.0f},
        {"negative zero", -0.0f},
        {"one tenth", 0.1f},
        {"just below the largest", std::nextafter(L::max(), 0.0f)},
    };
}

// 2^128 - 2^103, halfway between the largest float and 2^128: it and every double beyond it
// round to an infinity.
inline constexpr double kFloatOverflowMidpoint = 0x1.ffffffp127;

struct DoubleToFloat {
    std::string name;
    double number;
    float expected;
};

// Doubles that are not floats but round to a finite one.
inline std::vector<DoubleToFloat> DoublesInsideFloatRange() {
    using L = std::numeric_limits<float>;
    return {
        {"the largest float's shortest text", 3.4028235e38, L::max()},
        {"the double just below the midpoint", std::nextafter(kFloatOverflowMidpoint, 0.0),
         L::max()},
        {"its negative", -std::nextafter(kFloatOverflowMidpoint, 0.0), L::lowest()},
        {"the smallest subnormal's shortest text", 1e-45, L::denorm_min()},
        {"below half the smallest subnormal", 1e-46, 0.0f},
    };
}

// Finite doubles that round past the largest float: no float field takes them.
inline std::vector<DoubleToFloat> DoublesPastFloatRange() {
    return {
        {"the midpoint", kFloatOverflowMidpoint, 0.0f},
        {"the negative midpoint", -kFloatOverflowMidpoint, 0.0f},
        {"just past the midpoint", std::nextafter(kFloatOverflowMidpoint, 1e300), 0.0f},
        {"1e39", 1e39, 0.0f},
        {"the largest double", std::numeric_limits<double>::max(), 0.0f},
    };
}

// An object holding one member, written out and parsed again, as a reader finds it in a file.
inline io::Json WrittenAndRead(const std::string& key, io::Json value) {
    io::Json object = io::Json::Object();
    object.Set(key, std::move(value));
    io::JsonParseResult parsed = io::ParseJson(object.Write());
    return parsed.ok ? std::move(parsed.value) : io::Json();
}

inline bool SameFloat(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace delve::testing
