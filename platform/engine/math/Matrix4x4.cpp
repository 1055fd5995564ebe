/*
 * Builds 4x4 float matrices for poses and projections, and multiplies, transposes and inverts
 * them. The builders start from the all-zero default matrix and write only the entries they need,
 * so whatever they leave out stays 0. Elements are reached through the (row, column) accessor,
 * which keeps this code independent of the column-major storage. A perspective matrix leaves its
 * depth divisor in w, which MultiplyPoint divides out; MultiplyPoint3x4 and MultiplyVector never
 * read the bottom row.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <cmath>

namespace delve::engine {

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 m;
    for (int i = 0; i < 4; ++i) m(i, i) = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 m;
    m(0, 0) = s.x;
    m(1, 1) = s.y;
    m(2, 2) = s.z;
    m(3, 3) = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
    // The columns of a rotation matrix are the rotated unit axes, so scaling column c by s[c]
    // gives R * S without a matrix product. With no rotation, scale (2, 1, 1) and position (5, 0,
    // 0), the point (1, 0, 0) lands on (7, 0, 0).
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                             rotation * Vector3::forward()};
    const float s[3] = {scale.x, scale.y, scale.z};
    Matrix4x4 m;
    for (int c = 0; c < 3; ++c) {
        m(0, c) = axes[c].x * s[c];
        m(1, c) = axes[c].y * s[c];
        m(2, c) = axes[c].z * s[c];
    }
    m(0, 3) = position.x;
    m(1, 3) = position.y;
    m(2, 3) = position.z;
    m(3, 3) = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    // The cotangent of half the vertical angle: 90 degrees gives 1, so a point one unit up at
    // depth 1 lands on the top edge, y = 1.
    const float f = 1.0f / std::tan(fovYDegrees * kDegToRad * 0.5f);
    Matrix4x4 m;
    m(0, 0) = f / aspect;
    m(1, 1) = f;
    // These two entries map depth to [-1, 1] after the division by w. With near 1 and far 3 they
    // are -2 and -3: z = -1 gives (2 - 3) / 1 = -1, and z = -3 gives (6 - 3) / 3 = 1.
    m(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    m(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
    // Puts -z into w, so the later division shrinks distant points. m(3, 3) has to stay 0 here,
    // unlike in the other builders.
    m(3, 2) = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane,
                           float farPlane) {
    Matrix4x4 m;
    m(0, 0) = 2.0f / (right - left);
    m(1, 1) = 2.0f / (top - bottom);
    m(2, 2) = -2.0f / (farPlane - nearPlane);
    // Shifts the centre of the box to 0 after scaling: for left 0 and right 10, x = 10 becomes 10
    // * 0.2 - 1 = 1.
    m(0, 3) = -(right + left) / (right - left);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    m(3, 3) = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) t(r, c) = (*this)(c, r);
    return t;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double precision.
    double a[4][8];
    // The left half starts as this matrix and the right half as identity. The row steps that
    // reduce the left half to identity turn the right half into the inverse.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = (*this)(r, c);
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        // Taking the largest remaining entry of the column avoids dividing by a zero or tiny
        // diagonal value and limits rounding error.
        for (int r = col + 1; r < 4; ++r) {
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        }
        // The limit is absolute, so a uniform scale of 1e-13 also counts as having no inverse.
        if (std::fabs(a[pivot][col]) < 1e-12) return Matrix4x4();
        if (pivot != col) {
            for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
        }
        // Copied first, because the loop overwrites a[col][col] itself; the factor f below is
        // copied for the same reason.
        const double d = a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            const double f = a[r][col];
            if (f == 0.0) continue;
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
        }
    }
    Matrix4x4 inv;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) inv(r, c) = static_cast<float>(a[r][c + 4]);
    return inv;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 v = *this * Vector4{p.x, p.y, p.z, 1.0f};
    if (v.w == 0.0f) return {v.x, v.y, v.z};
    return {v.x / v.w, v.y / v.w, v.z / v.w};
}

// Matches MultiplyPoint when the bottom row is (0, 0, 0, 1), as TRS and Scale leave it, and saves
// the division.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& m = *this;
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& m = *this;
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z,
            m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    const Matrix4x4& m = *this;
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z + m(0, 3) * v.w,
            m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z + m(1, 3) * v.w,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z + m(2, 3) * v.w,
            m(3, 0) * v.x + m(3, 1) * v.y + m(3, 2) * v.z + m(3, 3) * v.w};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // A separate result keeps a and b intact while they are still being read.
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(r, k) * b(k, c);
            m(r, c) = sum;
        }
    }
    return m;
}

}  // namespace delve::engine
