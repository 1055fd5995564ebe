#pragma once
// Launches reward particles from itself, as many as a bound int (within its limits); also every
// time it is shown unless set otherwise.

#include <string>

#include "world/flyins/UISlerpController.h"

namespace delve {

class UISlerpControllerInt : public UISlerpController<std::int32_t> {
public:
    UISlerpControllerInt() : UISlerpControllerInt(std::string(), std::string()) {}
    UISlerpControllerInt(std::string cls, std::string field)
        : UISlerpController(std::move(cls), std::move(field), true) {}
    UISlerpControllerInt(const UISlerpControllerInt&) = default;

    // The smaller of the amount and m_max.
    [[nodiscard]] std::int32_t Count(const std::int32_t& amount) const override;
};

}  // namespace delve
