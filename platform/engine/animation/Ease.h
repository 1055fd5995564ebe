#pragma once
// Easing curves: each maps the elapsed fraction of a motion (0 to 1) to the fraction of the way
// covered (0 at the start, 1 at the end; Back and Elastic curves overshoot in between).

namespace delve::engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

// t is clamped to [0, 1].
[[nodiscard]] float Evaluate(Ease ease, float t);

}  // namespace delve::engine
