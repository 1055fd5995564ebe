#include "world/flyins/InterfacePoint.h"

#include "core/registries/BindingManager.h"
#include "platform/engine/camera/Camera.h"

namespace delve {

engine::Vector3 InterfacePoint::FromWorld(const engine::Vector3& world, float z) {
    const engine::Camera* main = engine::Camera::main();
    if (main == nullptr) return {world.x, world.y, z};
    const BindingManager* binding = BindingManager::Instance();
    const engine::Camera* ui = binding != nullptr ? binding->UICamera.Get() : nullptr;
    engine::Vector3 point;
    if (ui != nullptr) {
        point = ui->ViewportToWorldPoint(main->WorldToViewportPoint(world));
    } else {
        point = main->WorldToScreenPoint(world);
    }
    point.z = z;
    return point;
}

}  // namespace delve
