/*
 * Tracks member toggles by reference and turns the others off when one turns on. Toggle calls in
 * to join, leave, announce that it is on and ask whether it may turn off.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace delve::ui {

void ToggleGroup::Register(Toggle& toggle) {
    for (const auto& t : m_toggles) {
        if (t.Get() == &toggle) return;
    }
    m_toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // References to destroyed toggles are dropped in the same pass.
    std::erase_if(m_toggles,
                  [&](const engine::Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [](const engine::Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
    if (!allowSwitchOff) return;
    for (const auto& t : std::vector<engine::Ref<Toggle>>(m_toggles)) {
        if (t) t->SetIsOn(false);
    }
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, since the listeners called below may add or remove members.
    for (const auto& t : std::vector<engine::Ref<Toggle>>(m_toggles)) {
        Toggle* other = t.Get();
        if (other == nullptr || other == &toggle || !other->isOn()) continue;
        // Written directly because Toggle::Set would refuse to turn off an active member while
        // allowSwitchOff is false.
        other->m_isOn = false;
        other->ShowGraphic();
        if (notify) other->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::IsActiveMember(const Toggle& toggle) const {
    return toggle.isActiveAndEnabled() &&
           std::any_of(m_toggles.begin(), m_toggles.end(),
                       [&](const engine::Ref<Toggle>& t) { return t.Get() == &toggle; });
}

}  // namespace delve::ui
