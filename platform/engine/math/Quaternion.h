#pragma once
// A rotation as a unit quaternion, in single precision. Euler angles are in degrees and apply
// z first, then x, then y, as the scene tools write them. Equality is exact.

#include <bit>
#include <cstdint>

#include "platform/engine/math/Vector3.h"

namespace delve::engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // A rotation of angleDegrees around axis (which need not be normalised).
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    // z degrees around z, then x degrees around x, then y degrees around y.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) {
        return Euler(degrees.x, degrees.y, degrees.z);
    }
    // The rotation that turns +z into forward and keeps +y as close to up as it can.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Inverse(const Quaternion& q);

    [[nodiscard]] Quaternion normalized() const;
    // The Euler angles (degrees, each in [0, 360)) that Euler() turns back into this rotation.
    [[nodiscard]] Vector3 eulerAngles() const;

    // Rotation composition: (a * b) rotates by b first, then by a.
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
    // Rotates a vector.
    friend Vector3 operator*(const Quaternion& q, const Vector3& v) {
        if (HasNoTurn(q) && KeptByAddingZero(v)) return v;
        return Turn(q, v);
    }
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    // Whether two quaternions describe the same rotation within a tolerance.
    static bool ApproximatelyEqual(const Quaternion& a, const Quaternion& b,
                                   float tolerance = 1e-5f);

    // No vector part (each of x, y, z is 0 or -0) and a finite w: turning by it leaves a vector
    // that KeptByAddingZero as it is, to the bit. Every term the rotation formula adds is then a
    // zero, and adding a zero of either sign leaves a finite number other than -0 as it was (+0 +
    // -0 is +0); for -0, infinities and NaN the signs of the terms' zeros decide the result.
    static bool HasNoTurn(const Quaternion& q) {
        return ((Bits(q.x) | Bits(q.y) | Bits(q.z)) & 0x7fffffffu) == 0 && Finite(q.w);
    }
    // Each component finite and not -0.
    static bool KeptByAddingZero(const Vector3& v) {
        return KeptComponent(v.x) && KeptComponent(v.y) && KeptComponent(v.z);
    }

private:
    static std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
    static bool Finite(float f) { return (Bits(f) & 0x7f800000u) != 0x7f800000u; }
    static bool KeptComponent(float f) { return Finite(f) && Bits(f) != 0x80000000u; }
    // The rotation formula: v' = v + 2w(u x v) + 2u x (u x v), with u the vector part.
    static Vector3 Turn(const Quaternion& q, const Vector3& v);
};

}  // namespace delve::engine
