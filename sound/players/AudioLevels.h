#pragma once
// The level algebra of the sound tree: a node's result is its own level times the level its
// parent passed down times the user factor, clamped: volume to 0..1, pitch to -3..3. The product
// is formed left to right in single precision.

#include <cmath>

namespace delve {

class AudioLevels {
public:
    static constexpr float kMinPitch = -3.0f;
    static constexpr float kMaxPitch = 3.0f;

    // NaN (from an unset or corrupt factor) reads as the lower end rather than passing through.
    [[nodiscard]] static float Clamp01(float value) {
        if (!(value > 0.0f)) return 0.0f;
        return value < 1.0f ? value : 1.0f;
    }
    [[nodiscard]] static float ClampPitch(float value) {
        if (std::isnan(value)) return 0.0f;
        if (value < kMinPitch) return kMinPitch;
        return value > kMaxPitch ? kMaxPitch : value;
    }
    [[nodiscard]] static float Volume(float own, float parent, float user) {
        return Clamp01(own * parent * user);
    }
    [[nodiscard]] static float Pitch(float own, float parent, float user) {
        return ClampPitch(own * parent * user);
    }
};

}  // namespace delve
