/*
 * Copies each value of a bound bool to a selectable widget, through a subscription that is handed
 * to Disposables.
 */
#include "core/ui/bound/UIPropertyInteractable.h"

#include "platform/engine/scene/Ref.h"
#include "platform/ui/Selectable.h"

namespace delve {

void UIPropertyInteractable::Start() {
    BindGuarded([&] {
        const engine::Ref<ui::Selectable> widget(RequireWidget<ui::Selectable>());
        RequireProperty<bool>()
            .Subscribe([widget](bool value) { widget->SetInteractable(value); })
            .AddTo(Disposables());
    });
}

}  // namespace delve
