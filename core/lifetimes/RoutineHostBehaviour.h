#pragma once
// The component of a host that outlives scene loads: it keeps its object across loads from the
// moment it is created, and runs routines started on it until they end or it is destroyed.

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class RoutineHostBehaviour : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace delve
