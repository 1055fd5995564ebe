#pragma once
// A text of the interface looked up by its key: on its first frame it writes the key's text,
// formatted with its arguments, into the text widget of its own scene object, unless its text is
// driven from code, which then calls SetText itself.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class LocalizedText final : public engine::Behaviour {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key, std::vector<std::string> args = {})
        : key(std::move(key)), args(std::move(args)) {}

    std::string key;
    std::vector<std::string> args;
    bool DrivenFromCode = false;

    void Start() override;
    // The widget's text becomes the key's text with the arguments; empty when the texts have
    // none for the key.
    void SetText(std::string_view textKey, const std::vector<std::string>& textArgs);
};

}  // namespace delve
