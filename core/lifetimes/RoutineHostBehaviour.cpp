/*
 * Marks the root of the host's hierarchy to survive scene loads.
 */
#include "core/lifetimes/RoutineHostBehaviour.h"

#include "platform/engine/scene/GameObject.h"

namespace delve {

void RoutineHostBehaviour::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject().root());
}

}  // namespace delve
