/*
 * Without a main camera, or when the pointer ray gives no finite point on the plane, the object
 * stays where it was last put.
 */
#include "world/input/SwipeTrail.h"

#include <cmath>

#include "core/numbers/MathUtils.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Transform.h"

namespace delve {

void SwipeTrail::Update() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const engine::Vector3 at = MathUtils::ProjectToFloor(
        camera->ScreenPointToRay(engine::Input::mousePosition()), kHeight);
    if (std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z))
        transform().SetPosition(at);
}

}  // namespace delve
