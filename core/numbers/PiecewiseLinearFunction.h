#pragma once
// The piecewise-linear table from amounts to whole numbers (relic-to-gem conversions), over plain
// numbers or the big-number type.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/math/Saturating.h"

namespace delve {

// An amount type with a single-precision image: ToFloat() for the big-number type, a cast for a
// plain arithmetic type.
template <typename K>
concept HasSingleImage = std::is_arithmetic_v<K> || requires(K a) {
    { a.ToFloat() } -> std::convertible_to<float>;
};

// An amount type the table can interpolate over: ordered, with - and / and a single image.
template <typename K>
concept PiecewiseKey = HasSingleImage<K> && requires(K a, K b) {
    { a <= b } -> std::convertible_to<bool>;
    { a > b } -> std::convertible_to<bool>;
    { a - b } -> std::convertible_to<K>;
    { a / b } -> std::convertible_to<K>;
    { K(2.0) * a } -> std::convertible_to<K>;
};

// A table of (amount, whole number) points filled once in increasing key order. Between two points
// the result rises in whole steps toward the upper value; beyond the last key it stays the last
// value.
template <PiecewiseKey Key>
class PiecewiseLinearFunction {
public:
    struct Point {
        Key key;
        int value;
    };

    PiecewiseLinearFunction() = default;
    PiecewiseLinearFunction(std::initializer_list<Point> points) : DataPoints(points) {}

    void Add(Key key, int value) { DataPoints.push_back({std::move(key), value}); }

    // Throws std::out_of_range when x lies below the first key (or the table is empty): no point
    // to start from. The owners' tables start at 0 and are read with amounts of 0 or more.
    [[nodiscard]] int Evaluate(const Key& x) const {
        const Point* lower = nullptr;
        const Point* upper = nullptr;
        for (const Point& p : DataPoints) {
            if (p.key <= x) lower = &p;
        }
        for (const Point& p : DataPoints) {
            if (p.key > x) {
                upper = &p;
                break;
            }
        }
        if (lower == nullptr) {
            throw std::out_of_range(
                "PiecewiseLinearFunction: the amount lies below the first point");
        }
        const Point beyond{Key(2.0) * DataPoints.back().key, DataPoints.back().value};
        if (upper == nullptr) upper = &beyond;

        const float t = ToSingle((x - lower->key) / (upper->key - lower->key));
        const auto rise =
            static_cast<float>(static_cast<std::int64_t>(upper->value) - lower->value);
        const float scaled = t * rise;
        return engine::SaturatingCast<int>(
            engine::SaturatingAdd(engine::TruncateSaturated<std::int64_t>(scaled), lower->value));
    }

    // Insertion order is the order of evaluation.
    std::vector<Point> DataPoints;

private:
    static float ToSingle(const Key& k) {
        if constexpr (std::is_arithmetic_v<Key>) {
            return static_cast<float>(k);
        } else {
            return k.ToFloat();
        }
    }
};

}  // namespace delve
