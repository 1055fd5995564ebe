/*
 * Pointer clicks and calls from code both go through Press, so the same interactable check guards
 * onClick.
 */
#include "platform/ui/Button.h"

#include "platform/ui/HierarchyPath.h"

namespace delve::ui {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.InvokeFrom(HierarchyPath(gameObject()));
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace delve::ui
