#pragma once
// The time of the current frame, as the running Engine sees it (all zero without one).
// - deltaTime: the frame's length in game time (the stepped length times timeScale).
// - unscaledDeltaTime: the stepped length itself.
// - time / unscaledTime: the sums of those lengths up to and including the current frame.
// - realtimeSinceStartup: the clock's real time since the engine started, read when asked; under
//   the headless engine's manual clock it is the sum of the stepped lengths.
// - frameCount: 1 in the first frame, 0 before any.

#include <cstdint>

namespace delve::engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();
    static float timeScale();
    // Takes effect from the next frame. Negative values count as 0; non-finite ones are ignored.
    static void SetTimeScale(float scale);
};

}  // namespace delve::engine
