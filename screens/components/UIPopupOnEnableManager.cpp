/*
 * Keeps the popup it made in m_popup and reuses it; children are cleared only on the path that
 * builds one.
 */
#include "screens/components/UIPopupOnEnableManager.h"

#include "core/binding/PropertyManager.h"
#include "core/helpers/SceneObjectExtensions.h"

namespace delve {

void UIPopupOnEnableManager::OnEnable() {
    if (m_popup) {
        m_popup->SetActive(true);
        return;
    }
    SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
    PropertyManager* binding = PropertyManager::Instance();
    if (binding == nullptr || !m_popupTemplate.valid()) return;
    engine::GameObject* popup = binding->Instantiate(m_popupTemplate, engine::Vector3(),
                                                     engine::Quaternion(), nullptr);
    if (popup == nullptr) return;
    // Stored only once the popup exists, so a failed opening is tried again at the next one.
    m_popup = popup;
    popup->SetParent(&gameObject(), false);
}

}  // namespace delve
