#include "core/ui/texts/UIPropertyLocalizedFloatText.h"

#include "core/localisation/LocalizationService.h"
#include "core/numbers/NumberFormat.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Text.h"

namespace delve {

void UIPropertyLocalizedFloatText::Start() {
    BindGuarded([&] {
        const engine::Ref<ui::Text> text(RequireWidget<ui::Text>());
        RequireProperty<float>()
            .Subscribe([text, key = m_key](const float& value) {
                text->SetText(LocalizationService::Instance()
                                  .Text(key, {NumberFormat::FormatGeneral(value)})
                                  .value_or(std::string()));
            })
            .AddTo(Disposables());
    });
}

}  // namespace delve
