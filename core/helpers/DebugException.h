#pragma once
// A holder for showing the first unexpected error on screen in development builds; it keeps its
// object across scene loads and shows nothing at run time.

#include <string>

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class DebugException : public engine::Behaviour {
public:
    // The first error text shown; unused at run time.
    inline static std::string FirstException;

protected:
    void Awake() override;
};

}  // namespace delve
