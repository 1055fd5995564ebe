#pragma once
// Installs its own subtree, without parameters, in its first frame: for objects that are made
// without the screen-binding manager and must still bind.

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class InstallContextsOnStart : public engine::Behaviour {
public:
    InstallContextsOnStart() = default;
    InstallContextsOnStart(const InstallContextsOnStart&) = default;

protected:
    void Start() override;
};

}  // namespace delve
