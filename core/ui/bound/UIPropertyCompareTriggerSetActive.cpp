/*
 * Passes only values that satisfy the comparison on to BindActive, and as true, so the binding
 * itself never asks to hide the object; SetCmpValueAndUpdate can.
 */
#include "core/ui/bound/UIPropertyCompareTriggerSetActive.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

void UIPropertyCompareTriggerSetActive::AlwaysStart() {
    BindGuarded([&] {
        const engine::Ref<UIPropertyCompareTriggerSetActive> self(this);
        m_property = RequireProperty<std::int32_t>();
        // With GreaterThan and 3, the values 2, 5, 1 yield a single true, at 5.
        BindActive(m_property
                       ->Where([self](std::int32_t v) {
                           return self && Compare(v, self->m_compareOp, self->m_cmpValue);
                       })
                       .Select([](std::int32_t) { return true; }));
    });
}

void UIPropertyCompareTriggerSetActive::SetCmpValueAndUpdate(std::int32_t value) {
    m_cmpValue = value;
    if (!m_property) return;
    gameObject().SetActive(Compare(m_property->Value(), m_compareOp, m_cmpValue));
}

}  // namespace delve
