#pragma once
// A 4x4 matrix in single precision for projections and poses. Elements are read as (row, column);
// they are stored column after column (data()), as graphics interfaces take them. Points are
// column vectors: (a * b) applies b first.

#include <array>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace delve::engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

class Matrix4x4 {
public:
    // All zero.
    constexpr Matrix4x4() = default;
    static Matrix4x4 identity();
    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Scale(const Vector3& scale);
    // A right-handed perspective projection looking down -z into clip space with x, y and z in
    // [-1, 1] (near plane at z = -1). fovYDegrees is the full vertical angle.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    // The orthographic counterpart for the box [left, right] x [bottom, top] x [-near, -far].
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane,
                           float farPlane);

    [[nodiscard]] float operator()(int row, int column) const { return m_data[column * 4 + row]; }
    float& operator()(int row, int column) { return m_data[column * 4 + row]; }
    [[nodiscard]] const float* data() const { return m_data.data(); }

    // The inverse; all zero when the matrix has none.
    [[nodiscard]] Matrix4x4 inverse() const;
    [[nodiscard]] Matrix4x4 transpose() const;

    // The point with w = 1, divided by the resulting w (unless it is 0).
    [[nodiscard]] Vector3 MultiplyPoint(const Vector3& p) const;
    // The point with w = 1, ignoring the projective row.
    [[nodiscard]] Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // The vector with w = 0.
    [[nodiscard]] Vector3 MultiplyVector(const Vector3& v) const;
    [[nodiscard]] Vector4 operator*(const Vector4& v) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.m_data == b.m_data; }

private:
    std::array<float, 16> m_data{};
};

}  // namespace delve::engine
