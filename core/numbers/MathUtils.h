#pragma once
// Projections of rays onto the floor of the world.

#include "core/numbers/MathExt.h"
#include "core/numbers/PiecewiseLinearFunction.h"

namespace delve {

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
