/*
 * Swaps a host's children for new panels made from its template, one per parameter set.
 */
#include "screens/hosts/UIPanelHost.h"

#include "core/binding/PropertyManager.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {

void UIPanelHost::Rebuild(const std::vector<PropertyParameters>& panels) {
    // Emptying comes before the checks, so a missing binding or an invalid template leaves the
    // host empty, as an empty list does.
    SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
    PropertyManager* binding = PropertyManager::Instance();
    if (binding == nullptr || !m_template.valid()) return;
    for (const PropertyParameters& parameters : panels) {
        engine::GameObject* panel = binding->Instantiate(m_template, engine::Vector3(),
                                                         engine::Quaternion(), &parameters);
        if (panel != nullptr) panel->SetParent(&gameObject(), false);
    }
}

}  // namespace delve
