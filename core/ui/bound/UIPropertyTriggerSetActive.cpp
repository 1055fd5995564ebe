/*
 * Values equal to m_activateOnTrue pass the filter unchanged, so the flag that reaches BindActive
 * is the same each time.
 */
#include "core/ui/bound/UIPropertyTriggerSetActive.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

void UIPropertyTriggerSetActive::AlwaysStart() {
    BindGuarded([&] {
        const engine::Ref<UIPropertyTriggerSetActive> self(this);
        BindActive(RequireProperty<bool>()
                       .Where([self](bool v) { return self && v == self->m_activateOnTrue; })
                       .Select([](bool v) { return v; }));
    });
}

}  // namespace delve
