#pragma once
// Hides its own element a set time of game time after each showing; hiding it earlier ends the
// wait. The dynamite sequence waits as long (2 s when no time is set).

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class DisableAfter : public engine::Behaviour {
public:
    DisableAfter() = default;
    explicit DisableAfter(float seconds) : m_seconds(seconds) {}
    DisableAfter(const DisableAfter&) = default;

    float m_seconds = 0.0f;
    [[nodiscard]] float GetSeconds() const { return m_seconds; }

protected:
    void OnEnable() override { StartRoutine(HideLater()); }

private:
    engine::Routine HideLater() {
        co_await engine::WaitForSeconds(m_seconds);
        gameObject().SetActive(false);
    }
};

}  // namespace delve
