/*
 * Caps the amount at m_max while it is still a BigDouble, so ToInt is not handed a number too
 * large for an int.
 */
#include "world/flyins/UISlerpControllerBigDouble.h"

namespace delve {

std::int32_t UISlerpControllerBigDouble::Count(const BigDouble& amount) const {
    const BigDouble most(static_cast<double>(m_max));
    return (amount < most ? amount : most).ToInt();
}

}  // namespace delve
