#pragma once
// A host that shows the detail popup of one item at a time: showing the item shown last only
// activates its popup again (with the state it kept while hidden); another item's show replaces
// it with a new popup made from the host's template with the item's parameters. The remembered
// key starts at a value that matches no item, so the first show always builds. A popup
// destroyed by other code is made anew on the next show.

#include <utility>

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Prefab.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

template <class Key>
class UIInfoPopupHost : public engine::Behaviour {
public:
    // The popup's template, set when the screen is laid out.
    engine::Prefab m_template;

    // The popup shown last (empty before the first show or once destroyed).
    [[nodiscard]] engine::GameObject* Popup() const { return m_popup.Get(); }
    [[nodiscard]] const Key& ShownKey() const { return m_shownKey; }

protected:
    explicit UIInfoPopupHost(Key none) : m_shownKey(std::move(none)) {}
    UIInfoPopupHost(const UIInfoPopupHost& other)
        : engine::Behaviour(other), m_template(other.m_template), m_shownKey(other.m_shownKey) {}

    engine::GameObject* Show(const Key& key, const PropertyParameters& parameters) {
        if (key == m_shownKey && m_popup) {
            m_popup->SetActive(true);
            return m_popup.Get();
        }
        SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
        m_popup = engine::Ref<engine::GameObject>();
        m_shownKey = key;
        PropertyManager* binding = PropertyManager::Instance();
        if (binding == nullptr || !m_template.valid()) return nullptr;
        engine::GameObject* popup = binding->Instantiate(m_template, engine::Vector3(),
                                                         engine::Quaternion(), &parameters);
        if (popup == nullptr) return nullptr;
        popup->SetParent(&gameObject(), false);
        popup->SetActive(true);
        m_popup = popup;
        return popup;
    }

private:
    Key m_shownKey;
    engine::Ref<engine::GameObject> m_popup;
};

}  // namespace delve
