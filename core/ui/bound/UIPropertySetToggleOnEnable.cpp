/*
 * Binds in Awake so that OnEnable finds the property; without one, the toggle is left alone.
 */
#include "core/ui/bound/UIPropertySetToggleOnEnable.h"

#include "platform/ui/Toggle.h"

namespace delve {

void UIPropertySetToggleOnEnable::Awake() {
    BindGuarded([&] { m_property = RequireProperty<bool>(); });
}

void UIPropertySetToggleOnEnable::OnEnable() {
    if (!m_property) return;
    BindGuarded([&] { RequireWidget<ui::Toggle>().SetIsOn(m_property->Value()); });
}

}  // namespace delve
