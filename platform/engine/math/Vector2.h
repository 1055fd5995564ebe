/*
 * Provides a plain pair of floats with arithmetic, length, interpolation and stepping. The
 * two-operand arithmetic operators copy their left side and finish through the compound
 * assignments, so a change to one of those carries over to its partner. Distances and tolerance
 * tests are built on subtraction and the squared length.
 */
#pragma once
// A point or direction in the plane (screen and interface positions, touch deltas), in single
// precision. Equality is exact; use ApproximatelyEqual for tolerances.

#include <cmath>

#include "platform/engine/math/Vector3.h"

namespace delve::engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z.
    constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

    // The point in 3D space with z = 0.
    [[nodiscard]] constexpr Vector3 ToVector3() const { return {x, y, 0.0f}; }
    // Comparing squared lengths avoids the square root: (3, 4) gives 25 here and 5 from
    // magnitude().
    [[nodiscard]] float sqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    [[nodiscard]] Vector2 normalized() const {
        const float m = magnitude();
        // A length of 1e-5 or less, or NaN, fails this test and gives the zero vector, so callers
        // can compare with zero() to detect a missing direction.
        if (m > 1e-5f) return {x / m, y / m};
        return zero();
    }

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    friend constexpr Vector2 operator+(Vector2 a, const Vector2& b) { return a += b; }
    friend constexpr Vector2 operator-(Vector2 a, const Vector2& b) { return a -= b; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return a *= s; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return a *= s; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return a /= s; }
    // 0 and -0 compare equal, and a vector holding NaN is not equal even to itself.
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        return a.x == b.x && a.y == b.y;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    // A t outside [0, 1] extrapolates: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
        const Vector2 d = target - current;
        const float sq = d.sqrMagnitude();
        // The zero test comes first so that the division below never sees a zero length. The sign
        // of maxDistance is checked because squaring would hide it; a negative value moves away
        // from the target.
        if (sq == 0.0f || (maxDistance >= 0.0f && sq <= maxDistance * maxDistance)) return target;
        // From (0, 0) towards (3, 4) with maxDistance 2, 25 exceeds 4, so the step is (0.6, 0.8) *
        // 2 = (1.2, 1.6).
        return current + d / std::sqrt(sq) * maxDistance;
    }
    static bool ApproximatelyEqual(const Vector2& a, const Vector2& b, float tolerance = 1e-5f) {
        // Both sides are squared to spare the root, so the tolerance is a distance, not a limit
        // per component.
        return (a - b).sqrMagnitude() <= tolerance * tolerance;
    }
};

}  // namespace delve::engine
