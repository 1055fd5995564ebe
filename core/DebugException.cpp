/*
 * Keeps the whole tree around its object across scene loads.
 */
#include "core/DebugException.h"

#include "platform/engine/GameObject.h"

namespace delve {

void DebugException::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject().root());
}

}  // namespace delve
