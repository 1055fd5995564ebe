#pragma once
// Puts a fixed key's text on the text widget of its object: on its first frame, unless the text
// is driven from code, it shows the key's text formatted with its arguments. Code that drives
// the text calls SetText with a key and arguments of its own. A missing key shows nothing.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::ui {
class Text;
}

namespace delve {

class LocalizedText : public engine::Behaviour {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key, std::vector<std::string> args = {})
        : key(std::move(key)), args(std::move(args)) {}
    // A copy finds its own widget.
    LocalizedText(const LocalizedText& other)
        : engine::Behaviour(other), key(other.key), args(other.args),
          DrivenFromCode(other.DrivenFromCode) {}

    // Sets the widget's text to the text of `textKey` with `textArgs`.
    void SetText(const std::string& textKey, const std::vector<std::string>& textArgs = {});

    std::string key;
    std::vector<std::string> args;
    bool DrivenFromCode = false;

protected:
    void Start() override;

private:
    engine::Ref<ui::Text> m_text;
};

}  // namespace delve
