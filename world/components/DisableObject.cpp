/*
 * Deactivates the component's own object without destroying it.
 */
#include "world/components/DisableObject.h"

#include "platform/engine/scene/GameObject.h"

namespace delve {

void DisableObject::OnDisableObject() {
    gameObject().SetActive(false);
}

}  // namespace delve
