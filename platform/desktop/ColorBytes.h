#pragma once
// Colour channels (floats, 0 to 1) as the bytes SDL draws with. Out-of-range values are clamped
// and a value that is not a number is 0: colours set by code never reach the renderer undefined.

#include <cstdint>

namespace delve::desktop {

[[nodiscard]] inline std::uint8_t ChannelByte(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

}  // namespace delve::desktop
