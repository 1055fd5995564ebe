#pragma once
// A scene component that the installation walk starts (AlwaysStart) whenever the contexts of its
// scene or template are installed, even while its object is inactive: components that switch
// their own object on and off, or must act while hidden, set themselves up there, since an
// inactive object gets no first-frame call.

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class AlwaysStartBehaviour : public engine::Behaviour {
public:
    virtual void AlwaysStart() = 0;

protected:
    AlwaysStartBehaviour() = default;
    AlwaysStartBehaviour(const AlwaysStartBehaviour&) = default;
};

}  // namespace delve
