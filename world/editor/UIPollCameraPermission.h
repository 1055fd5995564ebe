#pragma once
// A screen element shown while the camera permission is missing; it hides itself once the
// permission is there (which, without a camera, never happens).

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class UIPollCameraPermission : public engine::Behaviour {
public:
    UIPollCameraPermission() = default;
    UIPollCameraPermission(const UIPollCameraPermission& other) : engine::Behaviour(other) {}

protected:
    void Update() override;
};

}  // namespace delve
