#pragma once
// Keeps the visible trail under the finger: each frame its object moves to where the ray from the
// main camera through the pointer meets the plane 10 units above the floor.

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class SwipeTrail : public engine::Behaviour {
public:
    static constexpr float kHeight = 10.0f;
    void Update() override;
};

}  // namespace delve
