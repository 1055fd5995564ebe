#include "core/ui/texts/UIPropertyLocalizedIntText.h"

#include "core/localisation/LocalizationService.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Text.h"

namespace delve {

void UIPropertyLocalizedIntText::Start() {
    BindGuarded([&] {
        const engine::Ref<ui::Text> text(RequireWidget<ui::Text>());
        RequireProperty<std::int32_t>()
            .Subscribe([text, key = m_key](const std::int32_t& value) {
                text->SetText(LocalizationService::Instance()
                                  .Text(key, {std::to_string(value)})
                                  .value_or(std::string()));
            })
            .AddTo(Disposables());
    });
}

}  // namespace delve
