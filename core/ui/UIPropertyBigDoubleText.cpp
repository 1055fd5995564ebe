/*
 * Writes each value of a bound big number to a text widget, unrolled.
 */
#include "core/ui/UIPropertyBigDoubleText.h"

#include "core/BigString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace delve {

void UIPropertyBigDoubleText::Start() {
    BindGuarded([&] {
        const engine::Ref<ui::Text> text(RequireWidget<ui::Text>());
        // The precision is copied into the callback here, so changing m_precision later has no
        // effect on this binding.
        RequireProperty<BigDouble>()
            .Subscribe([text, precision = m_precision](const BigDouble& value) {
                text->SetText(BigString::ToString(value, precision));
            })
            .AddTo(Disposables());
    });
}

}  // namespace delve
