#pragma once
// A number text that rolls to a bound int: every value, rising or falling, is taken m_delay
// seconds after it arrives and starts a roll (0.5 s) from wherever the counter stands; the text
// shows the counter rounded to the nearest whole number (halves to even) in the frames in which
// it moves. With m_resetOnEnable, enabling the element again snaps it to the bound value.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"
#include "core/ui/bound/RollingFloat.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

namespace ui {
class Text;
}

class UIPropertyIntRollingText : public UIPropertyBase {
public:
    UIPropertyIntRollingText() = default;
    UIPropertyIntRollingText(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyIntRollingText(const UIPropertyIntRollingText& other)
        : UIPropertyBase(other), m_delay(other.m_delay), m_resetOnEnable(other.m_resetOnEnable) {}

    float m_delay = 1.0f;
    bool m_resetOnEnable = false;

    [[nodiscard]] const RollingFloat& counter() const { return m_counter; }

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;

private:
    void Show();

    engine::Ref<ui::Text> m_text;
    RollingFloat m_counter;
    std::optional<rx::ReadOnlyReactiveProperty<std::int32_t>> m_property;
    bool m_started = false;
};

}  // namespace delve
