#pragma once
// The level algebra of the sound tree: a node's result is its own level times the level its
// parent passed down times the user factor, clamped: volume to 0..1, pitch to -3..3. The product
// is formed left to right in single precision.

namespace delve {

class AudioLevels {
public:
    static constexpr float kMinPitch = -3.0f;
    static constexpr float kMaxPitch = 3.0f;

    [[nodiscard]] static float Clamp01(float value);
    [[nodiscard]] static float ClampPitch(float value);
    [[nodiscard]] static float Volume(float own, float parent, float user);
    [[nodiscard]] static float Pitch(float own, float parent, float user);
};

}  // namespace delve
