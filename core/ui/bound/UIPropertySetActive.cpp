/*
 * Maps each bound bool to whether it equals m_activeOnTrue, so clearing that field inverts the
 * binding: false then shows the object.
 */
#include "core/ui/bound/UIPropertySetActive.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

void UIPropertySetActive::AlwaysStart() {
    BindGuarded([&] {
        const engine::Ref<UIPropertySetActive> self(this);
        BindActive(RequireProperty<bool>().Select(
            [self](bool v) { return self && v == self->m_activeOnTrue; }));
    });
}

}  // namespace delve
