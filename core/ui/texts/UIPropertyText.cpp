/*
 * Hands the bound string, the owning object and the text widget to one RXExt subscription, which
 * is kept in the element's disposables.
 */
#include "core/ui/texts/UIPropertyText.h"

#include "core/helpers/RXExt.h"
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
