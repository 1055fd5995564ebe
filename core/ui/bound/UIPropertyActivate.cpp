/*
 * Feeds BindActive a filtered stream in which each value that passes is replaced by m_active; both
 * fields are read per value, not fixed at binding.
 */
#include "core/ui/bound/UIPropertyActivate.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

void UIPropertyActivate::AlwaysStart() {
    BindGuarded([&] {
        const engine::Ref<UIPropertyActivate> self(this);
        BindActive(RequireProperty<bool>()
                       .Where([self](bool v) { return self && v == self->m_activateOnTrue; })
                       .Select([self](bool) { return self && self->m_active; }));
    });
}

}  // namespace delve
