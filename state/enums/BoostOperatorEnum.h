#pragma once
// How a gear boost grows with the gear's level; Add is the only way.

#include "core/config/EnumNames.h"

namespace delve {

enum class BoostOperatorEnum : int {
    Add = 0,
};

template <>
struct EnumNames<BoostOperatorEnum> {
    static constexpr EnumMember<BoostOperatorEnum> kMembers[] = {
        {BoostOperatorEnum::Add, "Add"},
    };
};

}  // namespace delve
