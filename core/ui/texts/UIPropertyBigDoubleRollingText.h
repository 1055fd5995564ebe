#pragma once
// A coin counter that rolls up to a bound big number: a value below the number shown is shown at
// once (SetNow); a value above it is taken m_delay seconds later and rolls there in 0.5 s from
// wherever the counter stands then; an equal value does nothing. Whether a value is above or
// below is decided when it arrives. While rolling, the text is rewritten in the frames in which
// the counter moves, with a precision that gives one decimal below 1,000 and m_precision above.
// With m_resetOnEnable, enabling the element again snaps it to the bound value.

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"
#include "core/numbers/BigDouble.h"
#include "core/ui/bound/RollingBigDouble.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

namespace ui {
class Text;
}

class UIPropertyBigDoubleRollingText : public UIPropertyBase {
public:
    UIPropertyBigDoubleRollingText() = default;
    UIPropertyBigDoubleRollingText(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyBigDoubleRollingText(const UIPropertyBigDoubleRollingText& other)
        : UIPropertyBase(other),
          m_precision(other.m_precision),
          m_delay(other.m_delay),
          m_resetOnEnable(other.m_resetOnEnable) {}

    int m_precision = 2;
    float m_delay = 1.0f;
    bool m_resetOnEnable = false;

    // Snaps the counter to the value and shows it with m_precision.
    void SetNow(const BigDouble& value);
    [[nodiscard]] const RollingBigDouble& counter() const { return m_counter; }
    // The precision a rolling frame uses for the counter's current value.
    [[nodiscard]] int RollingPrecision(const BigDouble& current) const;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;

private:
    void Receive(const BigDouble& value);

    struct Pending {
        double due;
        BigDouble value;
    };

    engine::Ref<ui::Text> m_text;
    RollingBigDouble m_counter;
    // Rising values waiting for their delay, in arrival order.
    std::deque<Pending> m_pending;
    std::optional<rx::ReadOnlyReactiveProperty<BigDouble>> m_property;
    bool m_started = false;
};

}  // namespace delve
