#pragma once
// Small numeric helpers the rules share: the piecewise-linear table from amounts to whole numbers
// (relic-to-gem conversions), and vector helpers for the world and the touch input.
//
// The vector helpers are templates over the engine's vector type: any type with float members
// x, y, z that can be built as V{x, y, z}; a ray is any type with members origin and direction.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace delve {

template <typename V>
concept Vector3Like = requires(V v) {
    { v.x } -> std::convertible_to<float>;
    { v.y } -> std::convertible_to<float>;
    { v.z } -> std::convertible_to<float>;
    V{0.0f, 0.0f, 0.0f};
};

template <typename R>
concept RayLike = requires(R r) {
    r.origin;
    r.direction;
};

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

// A float converted to a whole number toward zero, saturated at the ends of the int range; NaN
// gives 0.
inline std::int64_t TruncateSaturated(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kLimit = 9.2233720368547758e18f;  // 2^63
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

inline int SaturateToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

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
        return SaturateToInt(TruncateSaturated(scaled) + lower->value);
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

template <Vector3Like V>
struct AxisAngle {
    V Axis{0.0f, 0.0f, 0.0f};
    float Angle = 0.0f;  // radians
};

class MathExt {
public:
    MathExt() = delete;

    // The vector flattened onto the floor: (x, 0, z).
    template <Vector3Like V>
    static V x0z(const V& v) {
        return V{v.x, 0.0f, v.z};
    }

    // A vector of length 1 in the same direction; the zero vector for (nearly) zero vectors.
    template <Vector3Like V>
    static V Normalized(const V& v) {
        const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        if (!(length > 1e-5f)) return V{0.0f, 0.0f, 0.0f};
        return V{v.x / length, v.y / length, v.z / length};
    }

    // The rotation from the first direction to the second: the angle between them and the
    // normalised cross product first x second as axis (zero when they are parallel).
    template <Vector3Like V>
    static AxisAngle<V> AngleBetween(const V& first, const V& second) {
        const V a = Normalized(first);
        const V b = Normalized(second);
        float dot = a.x * b.x + a.y * b.y + a.z * b.z;
        if (dot > 1.0f) dot = 1.0f;
        if (dot < -1.0f) dot = -1.0f;
        const V cross{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        return AxisAngle<V>{Normalized(cross), std::acos(dot)};
    }
};

class MathUtils {
public:
    MathUtils() = delete;

    // Where a ray meets the horizontal plane y = height; the ray's origin when the ray runs level.
    template <Vector3Like V>
    static V ProjectToFloor(const V& origin, const V& direction, float height) {
        if (direction.y == 0.0f) return origin;
        const V o{origin.x, origin.y - height, origin.z};
        return V{o.x - direction.x / direction.y * o.y, height,
                 o.z - direction.z / direction.y * o.y};
    }

    template <RayLike R>
    static auto ProjectToFloor(const R& ray, float height) {
        return ProjectToFloor(ray.origin, ray.direction, height);
    }
};

}  // namespace delve
