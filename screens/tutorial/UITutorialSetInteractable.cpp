/*
 * Ties the toggle's interactable state to the gate; the callback captures a Ref rather than the
 * gate and skips the update when it yields null.
 */
#include "screens/tutorial/UITutorialSetInteractable.h"

#include "platform/ui/Toggle.h"

namespace delve {

rx::Disposable UITutorialSetInteractable::Drive(const rx::Observable<bool>& shown) {
    m_selectable = GetComponent<ui::Toggle>();
    engine::Ref<ui::Toggle> target = m_selectable;
    return shown.Subscribe([target](const bool& on) {
        if (ui::Toggle* widget = target.Get()) widget->SetInteractable(on);
    });
}

}  // namespace delve
