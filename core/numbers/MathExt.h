#pragma once
// Vector helpers for the world and the touch input, as templates over the engine's vector type:
// any type with float members x, y, z that can be built as V{x, y, z}; a ray is any type with
// members origin and direction.

#include <cmath>
#include <concepts>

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

}  // namespace delve
