/*
 * Moves a big-number counter in a straight line towards its target; a speed of zero marks it as at
 * rest.
 */
#include "core/ui/bound/RollingBigDouble.h"

namespace delve {

void RollingBigDouble::SetTarget(const BigDouble& target) {
    m_target = target;
    // From 100 to 150 the speed is 100 per second. A new target during a roll is measured from the
    // current position.
    m_speed = (target - m_current) * BigDouble(2.0);
}

void RollingBigDouble::SetCurrent(const BigDouble& value) {
    m_current = value;
    m_target = value;
    m_speed = BigDouble::ZERO;
}

void RollingBigDouble::DoneRolling() {
    m_current = m_target;
    m_speed = BigDouble::ZERO;
}

bool RollingBigDouble::Update(float deltaTime) {
    if (m_speed == BigDouble::ZERO) return false;
    const BigDouble step = m_speed * BigDouble(static_cast<double>(deltaTime));
    m_current = m_current + step;
    const bool rising = step > BigDouble::ZERO;
    if ((rising && m_current > m_target) || (!rising && m_current < m_target)) DoneRolling();
    return true;
}

}  // namespace delve
