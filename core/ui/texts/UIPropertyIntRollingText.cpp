/*
 * Rolls a displayed whole number towards a bound int. Start snaps the counter to the present value
 * and subscribes; a delayed value moves only the counter's target, and Update rewrites the text in
 * frames where the counter reports a change.
 */
#include "core/ui/texts/UIPropertyIntRollingText.h"

#include <cmath>

#include "platform/engine/math/Saturating.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Text.h"

namespace delve {

namespace {
// The counter as the whole number shown, halves to even.
std::string Rounded(float value) {
    return std::to_string(engine::RoundSaturated<std::int64_t>(static_cast<double>(value)));
}
}  // namespace

void UIPropertyIntRollingText::Start() {
    m_started = true;
    BindGuarded([&] {
        m_property = RequireProperty<std::int32_t>();
        m_text = RequireWidget<ui::Text>();
        m_counter.SetCurrent(static_cast<float>(m_property->Value()));
        Show();
        // The callback can run m_delay seconds later, so it tests this reference before touching
        // the counter.
        const engine::Ref<UIPropertyIntRollingText> self(this);
        m_property->Delay(m_delay)
            .Subscribe([self](std::int32_t value) {
                if (self) self->m_counter.SetTarget(static_cast<float>(value));
            })
            .AddTo(Disposables());
    });
}

void UIPropertyIntRollingText::Update() {
    if (m_counter.Update(engine::Time::deltaTime())) Show();
}

void UIPropertyIntRollingText::OnEnable() {
    // An enable before Start, or after a binding that left no property, has no value to snap to.
    if (!m_started || !m_resetOnEnable || !m_property) return;
    m_counter.SetCurrent(static_cast<float>(m_property->Value()));
    Show();
}

void UIPropertyIntRollingText::Show() {
    if (ui::Text* text = m_text.Get()) text->SetText(Rounded(m_counter.Current()));
}

}  // namespace delve
