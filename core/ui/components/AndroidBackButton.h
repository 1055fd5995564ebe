#pragma once
// The device's back key as a tap on the button of its object: in every frame in which the back
// key was released, every active AndroidBackButton invokes its button's click handlers (as the
// button itself would, whatever its interactable flag).

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class AndroidBackButton : public engine::Behaviour {
public:
    AndroidBackButton() = default;
    AndroidBackButton(const AndroidBackButton&) = default;

protected:
    void Update() override;
};

}  // namespace delve
