/*
 * Shows a bound float inside a localized text: each value is formatted and passed as the sole
 * argument to the text looked up by m_key.
 */
#include "core/ui/UIPropertyLocalizedFloatText.h"

#include "core/LocalizationService.h"
#include "core/NumberFormat.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace delve {

void UIPropertyLocalizedFloatText::Start() {
    BindGuarded([&] {
        const engine::Ref<ui::Text> text(RequireWidget<ui::Text>());
        RequireProperty<float>()
            .Subscribe([text, key = m_key](const float& value) {
                // When the lookup yields no text, the widget is emptied and does not keep the
                // previous value.
                text->SetText(LocalizationService::Instance()
                                  .Text(key, {NumberFormat::FormatGeneral(value)})
                                  .value_or(std::string()));
            })
            .AddTo(Disposables());
    });
}

}  // namespace delve
