/*
 * Makes a holder's popup on the first show and afterwards only switches it active or inactive.
 */
#include "core/registries/UIPopupManager.h"

#include "core/binding/PropertyManager.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/io/Log.h"

namespace delve {

void UIPopupManager::ShowInfo() {
    if (engine::GameObject* popup = m_popup.Get()) {
        popup->SetActive(true);
        return;
    }
    PropertyManager* manager = PropertyManager::Instance();
    // Checked before the holder is cleared, so a failed show leaves its children in place. If both
    // are missing, the message names only the manager.
    if (manager == nullptr || !m_popupTemplate.valid()) {
        io::Log::Error(
            "The popup holder " + SceneObjectExtensions::GetPath(gameObject()) +
            (manager == nullptr ? " has no screen-binding manager" : " has no popup template"));
        return;
    }
    SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
    engine::GameObject* popup = manager->Instantiate(m_popupTemplate, engine::Vector3::zero(),
                                                     engine::Quaternion::identity(), nullptr);
    // The holder is already empty here, but m_popup stays unset, so the next ShowInfo tries the
    // creation again.
    if (popup == nullptr) return;
    popup->SetParent(&gameObject(), false);
    m_popup = popup;
}

void UIPopupManager::HideInfo() {
    if (engine::GameObject* popup = m_popup.Get()) popup->SetActive(false);
}

}  // namespace delve
