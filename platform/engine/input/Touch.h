#pragma once
// One finger on the screen during a frame.

#include "platform/engine/math/Vector2.h"

namespace delve::engine {

enum class TouchPhase {
    Began,       // down this frame
    Moved,       // down before, at another position than last frame
    Stationary,  // down before, at the same position
    Ended,       // lifted this frame (gone next frame)
    Canceled,    // taken away by the system this frame (gone next frame)
};

struct Touch {
    int fingerId = 0;
    // Screen pixels, lower-left at (0, 0).
    Vector2 position;
    // Movement since the previous frame (zero in the frame it began).
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace delve::engine
