#pragma once
// The time values of the current frame, kept by the Engine and read through Time.

#include <cstdint>

namespace delve::engine {

struct FrameTime {
    double time = 0.0;
    double unscaledTime = 0.0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    // The clock's real time when the engine started.
    double realtimeOrigin = 0.0;
};

}  // namespace delve::engine
