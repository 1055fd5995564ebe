#pragma once
// One pooled floating text ("+12.5K", a critical hit): shown for two seconds of game time, then
// hidden, which hands it back to its pool. Its motion, if any, is the template's animation.

#include <string_view>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::ui {
class Text;
}

namespace delve {

class FloatingText : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 2.0f;

    FloatingText() = default;
    FloatingText(const FloatingText& other) : engine::Behaviour(other), target(other.target) {}

    // Sets the text, shows the object and hides it again kShowSeconds later.
    void FloatText(std::string_view text);

    engine::Ref<ui::Text> target;

protected:
    void Update() override;

private:
    float m_hideAt = 0.0f;
};

}  // namespace delve
