#pragma once
// Types its text once, one character (UTF-16 unit) at a time, with the typing sound at each.

#include <string>

#include "platform/engine/scene/Behaviour.h"

namespace delve::ui {
class Text;
}

namespace delve {

class TextTyper : public engine::Behaviour {
public:
    static constexpr const char* kTypeSound = "TypeSound";

    TextTyper() = default;
    TextTyper(const TextTyper& other) : engine::Behaviour(other), letterPause(other.letterPause) {}

    float letterPause = 0.2f;
    std::u16string message;
    ui::Text* textComp = nullptr;

protected:
    void Start() override;

private:
    engine::Routine TypeText();
};

}  // namespace delve
