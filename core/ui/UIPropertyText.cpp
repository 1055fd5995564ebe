/*
 * Connects a bound string to a text widget through RXExt and leaves the subscription with
 * Disposables.
 */
#include "core/ui/UIPropertyText.h"

#include "core/RXExt.h"
#include "platform/ui/Text.h"

namespace delve {

void UIPropertyText::Start() {
    BindGuarded([&] {
        ui::Text& text = RequireWidget<ui::Text>();
        RXExt::SubscribeToTextUntilNull(RequireProperty<std::string>(), gameObject(), text)
            .AddTo(Disposables());
    });
}

}  // namespace delve
