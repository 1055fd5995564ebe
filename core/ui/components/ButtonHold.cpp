/*
 * Turns a held press into repeated OnHold calls by accumulating fractional repeats. A press seeds
 * m_toGive and the timestamps; Update then adds rate times frame time, pays out the whole units
 * and carries the remainder into the next frame. The handlers that end a hold just clear m_held,
 * which makes Update idle.
 */
#include "core/ui/components/ButtonHold.h"

#include <algorithm>

#include "core/helpers/SceneObjectExtensions.h"
#include "core/registries/BindingManager.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Button.h"
#include "sound/players/AudioComponent.h"

namespace delve {

float ButtonHold::Curve(float seconds) {
    // The negated comparison also sends NaN to 0. Otherwise 0.5 s gives 5 repeats per second, 1 s
    // gives 10, and 2 s or more gives 20.
    if (!(seconds > 0.0f)) return 0.0f;
    return std::min(seconds, 2.0f) * 10.0f;
}

double ButtonHold::Now() {
    return engine::Time::realtimeSinceStartupAsDouble();
}

bool ButtonHold::Interactable() const {
    const ui::Button* button = Button.Get();
    return button != nullptr && button->IsInteractable();
}

void ButtonHold::Awake() {
    if (!Button) Button = GetComponent<ui::Button>();
}

void ButtonHold::InitCounters() {
    // One whole repeat is credited up front, because the rate is still close to zero in the first
    // frame.
    m_toGive = 1.0f;
    m_held = true;
    m_timeStampStart = m_timeStampCurrent = Now();
}

void ButtonHold::OnPointerDown(ui::PointerEventData&) {
    InitCounters();
}

void ButtonHold::OnPointerUp(ui::PointerEventData&) {
    // The pitch is kept, so a new press without leaving the button goes on from it.
    m_held = false;
}

void ButtonHold::OnPointerExit(ui::PointerEventData&) {
    m_held = false;
    m_pitch = 1.0f;
    ApplyPitch();
}

void ButtonHold::OnEnable() {
    m_held = false;
}

void ButtonHold::OnDisable() {
    m_held = false;
    // During a scene switch the registry is gone: the pitch is left alone then.
    if (BindingManager::Instance() != nullptr) {
        m_pitch = 1.0f;
        ApplyPitch();
    }
}

void ButtonHold::Update() {
    if (!m_held) return;
    if (!Interactable()) {
        m_held = false;
        return;
    }
    const double now = Now();
    // The rate reached at the end of the frame counts for the whole frame: 1 s into the hold, a
    // 0.1 s frame adds 10 * 0.1 = 1 repeat.
    m_toGive += Curve(static_cast<float>(now - m_timeStampStart)) *
                static_cast<float>(now - m_timeStampCurrent);
    // A handler may destroy this component, so the reference is checked before any member is
    // touched again.
    const engine::Ref<ButtonHold> self(this);
    while (self && m_toGive >= 1.0f) {
        // Asked again for each repeat, since a handler can turn the button off; the whole repeats
        // left are then used up without firing.
        if (Interactable()) {
            OnHold.InvokeFrom(SceneObjectExtensions::GetPath(gameObject()));
            if (!self) return;
            if (m_audio == kUpgradeBoughtSound) {
                m_pitch += 0.1f;
                ApplyPitch();
            }
        }
        m_toGive -= 1.0f;
    }
    m_timeStampCurrent = now;
}

void ButtonHold::ApplyPitch() const {
    if (m_audio != kUpgradeBoughtSound) return;
    BindingManager* registry = BindingManager::Instance();
    if (registry == nullptr) return;
    if (AudioComponent* sound = registry->UpgradeBoughtSound.Get()) sound->SetPitch(m_pitch);
}

}  // namespace delve
