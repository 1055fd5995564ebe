#include "sound/players/AudioLevels.h"

#include <cmath>

namespace delve {

// NaN (from an unset or corrupt factor) reads as the lower end rather than passing through.
float AudioLevels::Clamp01(float value) {
    if (!(value > 0.0f)) return 0.0f;
    return value < 1.0f ? value : 1.0f;
}

float AudioLevels::ClampPitch(float value) {
    if (std::isnan(value)) return 0.0f;
    if (value < kMinPitch) return kMinPitch;
    return value > kMaxPitch ? kMaxPitch : value;
}

float AudioLevels::Volume(float own, float parent, float user) {
    return Clamp01(own * parent * user);
}

float AudioLevels::Pitch(float own, float parent, float user) {
    return ClampPitch(own * parent * user);
}

}  // namespace delve
