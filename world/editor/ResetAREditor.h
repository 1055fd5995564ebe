#pragma once
// Restarts the "AR" editor scene at once: no pass through "Empty" and no release of the scene's
// runners (the new scene's installer makes its own).

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class ResetAREditor : public engine::Behaviour {
public:
    ResetAREditor() = default;
    ResetAREditor(const ResetAREditor& other) : engine::Behaviour(other) {}

    void OnResetGame();
};

}  // namespace delve
