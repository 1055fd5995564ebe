#pragma once
// Launches reward particles from itself, as many as a bound big number (within its limits); not
// on being shown unless set so.

#include <string>

#include "core/numbers/BigDouble.h"
#include "world/flyins/UISlerpController.h"

namespace delve {

class UISlerpControllerBigDouble : public UISlerpController<BigDouble> {
public:
    UISlerpControllerBigDouble() : UISlerpControllerBigDouble(std::string(), std::string()) {}
    UISlerpControllerBigDouble(std::string cls, std::string field)
        : UISlerpController(std::move(cls), std::move(field), false) {}
    UISlerpControllerBigDouble(const UISlerpControllerBigDouble&) = default;

    // The smaller of the amount and m_max, to the nearest whole number.
    [[nodiscard]] std::int32_t Count(const BigDouble& amount) const override;
};

}  // namespace delve
