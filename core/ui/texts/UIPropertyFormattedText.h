#pragma once
// The common part of the bound elements that show one value as a text: the element takes its
// text widget and its bound property on start and sets the widget's text to the value's form on
// every value. Each element says only how a value reads (MakeFormatter); its settings are copied
// into the formatter when it starts, so a change to them afterwards shows from the next start.

#include <functional>
#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Text.h"

namespace delve {

template <typename Value>
class UIPropertyFormattedText : public UIPropertyBase {
public:
    UIPropertyFormattedText() = default;
    UIPropertyFormattedText(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyFormattedText(const UIPropertyFormattedText&) = default;

protected:
    using Formatter = std::function<std::string(const Value&)>;

    // How a value reads, with the element's settings as they are at start.
    [[nodiscard]] virtual Formatter MakeFormatter() const = 0;

    void Start() override {
        BindGuarded([&] {
            const engine::Ref<ui::Text> text(RequireWidget<ui::Text>());
            RequireProperty<Value>()
                .Subscribe([text, format = MakeFormatter()](const Value& value) {
                    text->SetText(format(value));
                })
                .AddTo(Disposables());
        });
    }
};

}  // namespace delve
