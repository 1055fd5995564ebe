/*
 * Ties the button's interactable state to the gate; the callback captures a Ref rather than the
 * gate and skips the update when it yields null.
 */
#include "screens/tutorial/UITutorialSetInteractableButton.h"

#include "platform/ui/Button.h"

namespace delve {

rx::Disposable UITutorialSetInteractableButton::Drive(const rx::Observable<bool>& shown) {
    m_Button = GetComponent<ui::Button>();
    engine::Ref<ui::Button> target = m_Button;
    return shown.Subscribe([target](const bool& on) {
        if (ui::Button* widget = target.Get()) widget->SetInteractable(on);
    });
}

}  // namespace delve
