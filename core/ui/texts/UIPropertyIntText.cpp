#include "core/ui/texts/UIPropertyIntText.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Text.h"

namespace delve {

void UIPropertyIntText::Start() {
    BindGuarded([&] {
        const engine::Ref<ui::Text> text(RequireWidget<ui::Text>());
        RequireProperty<std::int32_t>()
            .Subscribe([text](const std::int32_t& value) { text->SetText(std::to_string(value)); })
            .AddTo(Disposables());
    });
}

}  // namespace delve
