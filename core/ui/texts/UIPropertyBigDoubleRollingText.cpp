/*
 * Drives a rolling number from a bound property. Start binds and subscribes, Receive turns each
 * incoming value into an immediate snap or a queued rise, and Update feeds due rises to m_counter
 * and redraws while it moves. m_counter holds the number shown, which is what new values are
 * compared with.
 */
#include "core/ui/texts/UIPropertyBigDoubleRollingText.h"

#include "core/numbers/BigString.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Text.h"

namespace delve {

void UIPropertyBigDoubleRollingText::Start() {
    m_started = true;
    BindGuarded([&] {
        m_property = RequireProperty<BigDouble>();
        m_text = RequireWidget<ui::Text>();
        // Shows the starting value without a roll. Should the subscription deliver that same value
        // at once, Receive finds it equal and drops it.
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
    const BigDouble shown = m_counter.Current();
    if (value < shown) {
        SetNow(value);
    } else if (value > shown) {
        m_pending.push_back({engine::Time::timeAsDouble() + static_cast<double>(m_delay), value});
    }
}

void UIPropertyBigDoubleRollingText::SetNow(const BigDouble& value) {
    m_counter.SetCurrent(value);
    if (ui::Text* text = m_text.Get()) text->SetText(BigString::ToString(value, m_precision));
}

// The bounds are exclusive: 1000 still gets 3 and 10 gets 1, while zero and anything below it get
// 3.
int UIPropertyBigDoubleRollingText::RollingPrecision(const BigDouble& current) const {
    if (current > BigDouble(1000.0)) return m_precision;
    if (current > BigDouble(100.0)) return 3;
    if (current > BigDouble(10.0)) return 2;
    if (current > BigDouble::ZERO) return 1;
    return 3;
}

void UIPropertyBigDoubleRollingText::Update() {
    // Nothing waits and nothing rolls: the usual frame of a counter at rest.
    if (m_pending.empty() && m_counter.Speed() == BigDouble::ZERO) return;
    // A delayed rise starts its roll from wherever the counter stands when its delay ends.
    const double now = engine::Time::timeAsDouble();
    // The small tolerance keeps rounding in the time sum from putting a due rise off by a frame.
    // Testing the front is enough while m_delay is unchanged, as arrival order is then due order.
    while (!m_pending.empty() && m_pending.front().due <= now + 1e-6) {
        m_counter.SetTarget(m_pending.front().value);
        m_pending.pop_front();
    }
    if (!m_counter.Update(engine::Time::deltaTime())) return;
    if (ui::Text* text = m_text.Get()) {
        const BigDouble& current = m_counter.Current();
        text->SetText(BigString::ToString(current, RollingPrecision(current)));
    }
}

void UIPropertyBigDoubleRollingText::OnEnable() {
    // An enable before Start has nothing bound to show, and m_property stays empty if the binding
    // did not succeed.
    if (!m_started || !m_resetOnEnable || !m_property) return;
    SetNow(m_property->Value());
}

}  // namespace delve
