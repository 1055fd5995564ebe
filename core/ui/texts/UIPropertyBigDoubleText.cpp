#include "core/ui/texts/UIPropertyBigDoubleText.h"

#include "core/numbers/BigString.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Text.h"

namespace delve {

void UIPropertyBigDoubleText::Start() {
    BindGuarded([&] {
        const engine::Ref<ui::Text> text(RequireWidget<ui::Text>());
        RequireProperty<BigDouble>()
            .Subscribe([text, precision = m_precision](const BigDouble& value) {
                text->SetText(BigString::ToString(value, precision));
            })
            .AddTo(Disposables());
    });
}

}  // namespace delve
