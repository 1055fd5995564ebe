/*
 * Flips a stored flag, shows it through the graphic's alpha and reports it to listeners. Clicks
 * and code both go through Set, which asks the group before turning off and tells it after turning
 * on.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/HierarchyPath.h"
#include "platform/ui/ToggleGroup.h"

namespace delve::ui {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (m_isOn == value) return;
    ToggleGroup* g = m_group.Get();
    // A group that must keep one toggle on refuses to turn its last one off.
    if (!value && g != nullptr && !g->allowSwitchOff && g->IsActiveMember(*this)) return;
    m_isOn = value;
    // The flag is already set here, so listeners of the toggles being turned off see this one on.
    // They hear of it before this toggle's own listeners do.
    if (value && g != nullptr) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.InvokeFrom(HierarchyPath(gameObject()), m_isOn);
}

ToggleGroup* Toggle::group() const {
    return m_group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->Unregister(*this);
    m_group = group;
    if (group != nullptr) {
        group->Register(*this);
        // A toggle that joins while on wins over the member that was on, and that one's listeners
        // are told.
        if (m_isOn) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!m_isOn);
}

// A copied toggle joins the group it was copied with.
void Toggle::Awake() {
    Selectable::Awake();
    if (ToggleGroup* g = m_group.Get()) g->Register(*this);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get())
        g->SetStateTint(engine::Color::white().WithAlpha(m_isOn ? 1.0f : 0.0f));
}

}  // namespace delve::ui
