#pragma once
// A placeholder in a screen for a popup that is made on demand: the first ShowInfo clears the
// holder, makes the popup from its template through the screen binding (installed with no
// parameters, before it is attached) and attaches it; later shows only activate it again, so the
// popup keeps its objects and bindings between shows. A popup destroyed by other code is made
// anew on the next show.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Prefab.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class UIPopupManager : public engine::Behaviour {
public:
    UIPopupManager() = default;
    UIPopupManager(const UIPopupManager&) = default;

    // The popup's template, set when the screen is laid out.
    engine::Prefab m_popupTemplate;
    // The popup made by the first show; empty before it (or once destroyed).
    engine::Ref<engine::GameObject> m_popup;

    void ShowInfo();
    // Hides the popup when there is one.
    void HideInfo();
};

}  // namespace delve
