#include "core/ui/texts/UIPropertyLocalizedBigDoubleText.h"

#include "core/localisation/LocalizationService.h"
#include "core/numbers/BigString.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Text.h"

namespace delve {

void UIPropertyLocalizedBigDoubleText::Start() {
    BindGuarded([&] {
        const engine::Ref<ui::Text> text(RequireWidget<ui::Text>());
        RequireProperty<BigDouble>()
            .Subscribe([text, key = m_key](const BigDouble& value) {
                text->SetText(LocalizationService::Instance()
                                  .Text(key, {BigString::ToString(value, 2)})
                                  .value_or(std::string()));
            })
            .AddTo(Disposables());
    });
}

}  // namespace delve
