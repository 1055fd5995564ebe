/*
 * Drives the object's active flag from a comparison, both when the bound value arrives and when
 * code replaces the compare value.
 */
#include "core/ui/bound/UIPropertyCompareSetActive.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

void UIPropertyCompareSetActive::AlwaysStart() {
    BindGuarded([&] {
        const engine::Ref<UIPropertyCompareSetActive> self(this);
        m_property = RequireProperty<std::int32_t>();
        BindActive(m_property->Select([self](std::int32_t v) {
            return self && Compare(v, self->m_compareOp, self->m_cmpValue);
        }));
    });
}

void UIPropertyCompareSetActive::SetCmpValueAndUpdate(std::int32_t value) {
    m_cmpValue = value;
    // Before binding, only the compare value is stored; the callback reads it per value, so it
    // still counts later.
    if (!m_property) return;
    gameObject().SetActive(Compare(m_property->Value(), m_compareOp, m_cmpValue));
}

}  // namespace delve
