#pragma once
// Moves a value towards a target by at most a step, landing exactly on the target once it is
// within reach: the slew of mixer parameters (rate x frame time per frame).

namespace delve {

class ParameterSlew {
public:
    [[nodiscard]] static float MoveTowards(float current, float target, float maxDelta);
};

}  // namespace delve
