/*
 * Hands the point to SlerpParticle's conversion together with the registry's interface camera, or
 * with null when the registry or the camera is missing.
 */
#include "world/flyins/InterfacePoint.h"

#include "core/registries/BindingManager.h"
#include "core/ui/components/SlerpParticle.h"
#include "platform/engine/camera/Camera.h"

namespace delve {

engine::Vector3 InterfacePoint::FromWorld(const engine::Vector3& world, float z) {
    const BindingManager* binding = BindingManager::Instance();
    const engine::Camera* ui = binding != nullptr ? binding->UICamera.Get() : nullptr;
    return SlerpParticle::InterfacePointOf(world, ui, z);
}

}  // namespace delve
