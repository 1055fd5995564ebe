/*
 * Shows a bound big number as text that drops at once but rolls upwards. Start shows the current
 * value and subscribes, Receive turns each new value into a jump or a delayed target, and Update
 * advances the counter and redraws while it moves.
 */
#include "core/ui/UIPropertyBigDoubleRollingText.h"

#include "core/BigString.h"
#include "platform/engine/Time.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Text.h"

namespace delve {

void UIPropertyBigDoubleRollingText::Start() {
    m_started = true;
    BindGuarded([&] {
        m_property = RequireProperty<BigDouble>();
        m_text = RequireWidget<ui::Text>();
        SetNow(m_property->Value());
        const engine::Ref<UIPropertyBigDoubleRollingText> self(this);
        m_property
            ->Subscribe([self](const BigDouble& value) {
                if (self) self->Receive(value);
            })
            .AddTo(Disposables());
    });
}

void UIPropertyBigDoubleRollingText::Receive(const BigDouble& value) {
    // Compared with the number on screen, not with the target: at 40 on the way to 100, a new 60
    // still counts as a rise. An equal value changes nothing.
    const BigDouble shown = m_counter.Current();
    if (value < shown) {
        SetNow(value);
    } else if (value > shown) {
        const engine::Ref<UIPropertyBigDoubleRollingText> self(this);
        rx::Observable<BigDouble>::Return(value)
            .Delay(m_delay)
            .Subscribe([self](const BigDouble& target) {
                if (self) self->m_counter.SetTarget(target);
            })
            .AddTo(Disposables());
    }
}

void UIPropertyBigDoubleRollingText::SetNow(const BigDouble& value) {
    m_counter.SetCurrent(value);
    if (ui::Text* text = m_text.Get()) text->SetText(BigString::ToString(value, m_precision));
}

// Digits while rolling; the bounds are exclusive. 250 gives 3, 50 gives 2 and 5 gives 1, while
// exactly 1000 still gives 3.
int UIPropertyBigDoubleRollingText::RollingPrecision(const BigDouble& current) const {
    if (current > BigDouble(1000.0)) return m_precision;
    if (current > BigDouble(100.0)) return 3;
    if (current > BigDouble(10.0)) return 2;
    if (current > BigDouble::ZERO) return 1;
    return 3;
}

void UIPropertyBigDoubleRollingText::Update() {
    if (!m_counter.Update(engine::Time::deltaTime())) return;
    if (ui::Text* text = m_text.Get()) {
        const BigDouble& current = m_counter.Current();
        text->SetText(BigString::ToString(current, RollingPrecision(current)));
    }
}

void UIPropertyBigDoubleRollingText::OnEnable() {
    // m_started is set before binding, so it does not prove that a property was bound; hence the
    // separate test.
    if (!m_started || !m_resetOnEnable || !m_property) return;
    SetNow(m_property->Value());
}

}  // namespace delve
