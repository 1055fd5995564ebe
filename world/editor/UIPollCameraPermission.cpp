/*
 * Asks for the permission on each update and deactivates its own object once granted.
 */
#include "world/editor/UIPollCameraPermission.h"

#include "platform/engine/scene/GameObject.h"
#include "world/editor/ARService.h"

namespace delve {

void UIPollCameraPermission::Update() {
    if (ARService::HasCameraPermission()) gameObject().SetActive(false);
}

}  // namespace delve
