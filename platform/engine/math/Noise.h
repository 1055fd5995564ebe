#pragma once
// Smooth two-dimensional gradient noise: the same point always gives the same value, nearby points
// give nearby values, and the values lie from 0 to 1 (0.5 at every whole-numbered point).

namespace delve::engine {

[[nodiscard]] float PerlinNoise(float x, float y);

}  // namespace delve::engine
