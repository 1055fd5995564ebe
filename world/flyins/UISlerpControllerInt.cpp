/*
 * Caps the amount at m_max; the base class applies m_min afterwards.
 */
#include "world/flyins/UISlerpControllerInt.h"

#include <algorithm>

namespace delve {

std::int32_t UISlerpControllerInt::Count(const std::int32_t& amount) const {
    return std::min(amount, m_max);
}

}  // namespace delve
