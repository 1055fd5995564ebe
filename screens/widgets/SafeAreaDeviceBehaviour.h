#pragma once
// What differs on a device whose screen has a notch or rounded corners: when made, the component
// decides once whether to act (its switch and the screen's safe area) and sets itself up.

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class SafeAreaSpecificBehaviour : public engine::Behaviour {
public:
    bool EnabledOnDevice = true;

    // The safe area differs from the whole screen.
    [[nodiscard]] static bool isSafeAreaDevice();

protected:
    SafeAreaSpecificBehaviour() = default;
    SafeAreaSpecificBehaviour(const SafeAreaSpecificBehaviour&) = default;

    void Awake() override;
    virtual void SetupOnce(bool /*isEnabled*/) {}
    virtual void Setup(bool isEnabled) = 0;
};

}  // namespace delve
