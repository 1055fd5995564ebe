#pragma once
// Hides its own element a set time after every time it is shown: transitions, notices and the TNT
// block's fuse. Hiding the element earlier ends the wait. The time is game time (scaled).

#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve {

class DisableAfter : public engine::Behaviour {
public:
    DisableAfter() = default;
    explicit DisableAfter(float seconds) : m_seconds(seconds) {}
    DisableAfter(const DisableAfter& other)
        : engine::Behaviour(other), m_seconds(other.m_seconds) {}

    [[nodiscard]] float GetSeconds() const { return m_seconds; }

protected:
    void OnEnable() override;

private:
    engine::Routine HideLater();

    float m_seconds = 0.0f;
};

}  // namespace delve
