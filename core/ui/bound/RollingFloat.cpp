#include "core/ui/bound/RollingFloat.h"

namespace delve {

void RollingFloat::SetTarget(float target) {
    m_target = target;
    m_speed = (target - m_current) * 2.0f;
}

void RollingFloat::SetCurrent(float value) {
    m_current = value;
    m_target = value;
    m_speed = 0.0f;
}

void RollingFloat::DoneRolling() {
    m_current = m_target;
    m_speed = 0.0f;
}

bool RollingFloat::Update(float deltaTime) {
    if (m_speed == 0.0f) return false;
    const float step = m_speed * deltaTime;
    m_current += step;
    // A step of 0 (a frame without elapsed time) ends a rising roll too: it is "not positive".
    if ((step > 0.0f && m_current > m_target) || (!(step > 0.0f) && m_current < m_target)) {
        DoneRolling();
    }
    return true;
}

}  // namespace delve
