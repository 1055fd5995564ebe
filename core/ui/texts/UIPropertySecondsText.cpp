#include "core/ui/texts/UIPropertySecondsText.h"

#include "core/helpers/TextUtils.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Text.h"

namespace delve {

void UIPropertySecondsText::Start() {
    BindGuarded([&] {
        const engine::Ref<ui::Text> text(RequireWidget<ui::Text>());
        RequireProperty<std::int32_t>()
            .Subscribe([text, shortForm = m_short](const std::int32_t& value) {
                text->SetText(shortForm ? TextUtils::FormatSecondsShort(value)
                                        : TextUtils::FormatSeconds(value));
            })
            .AddTo(Disposables());
    });
}

}  // namespace delve
