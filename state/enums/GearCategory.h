#pragma once
// The group a gear item belongs to on the gear panels.

#include "core/config/EnumNames.h"

namespace delve {

enum class GearCategory : int {
    Hero = 0,
    Basecamp = 1,
};

template <>
struct EnumNames<GearCategory> {
    static constexpr EnumMember<GearCategory> kMembers[] = {
        {GearCategory::Hero, "Hero"},
        {GearCategory::Basecamp, "Basecamp"},
    };
};

}  // namespace delve
