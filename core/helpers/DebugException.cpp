/*
 * Keeps the whole object tree, from its root, across scene loads.
 */
#include "core/helpers/DebugException.h"

#include "platform/engine/scene/GameObject.h"

namespace delve {

void DebugException::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject().root());
}

}  // namespace delve
