/*
 * Keeps the host's whole object tree alive across scene loads.
 */
#include "core/RoutineHostBehaviour.h"

#include "platform/engine/GameObject.h"

namespace delve {

void RoutineHostBehaviour::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject().root());
}

}  // namespace delve
