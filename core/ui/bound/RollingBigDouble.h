/*
 * Holds the state of one roll: a caller sets a target, then calls Update each frame and reads
 * Current when it returns true.
 */
#pragma once
// RollingFloat in big-number arithmetic, for coin counters.

#include "core/numbers/BigDouble.h"

namespace delve {

class RollingBigDouble {
public:
    [[nodiscard]] const BigDouble& Current() const { return m_current; }
    [[nodiscard]] const BigDouble& Target() const { return m_target; }
    [[nodiscard]] const BigDouble& Speed() const { return m_speed; }

    void SetTarget(const BigDouble& target);
    void SetCurrent(const BigDouble& value);
    void DoneRolling();
    bool Update(float deltaTime);

private:
    BigDouble m_current = BigDouble::ZERO;
    BigDouble m_target = BigDouble::ZERO;
    // Zero means at rest; SetCurrent and DoneRolling both return to it.
    BigDouble m_speed = BigDouble::ZERO;
};

}  // namespace delve
