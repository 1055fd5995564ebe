#pragma once
// The kind of a companion; category k selects the companion damage bonus of kind 20 + k.

#include "core/config/EnumNames.h"

namespace delve {

enum class HeroCategory : int {
    GroundMelee = 0,
    GroundRanged = 1,
    AirMelee = 2,
    AirRanged = 3,
};

template <>
struct EnumNames<HeroCategory> {
    static constexpr EnumMember<HeroCategory> kMembers[] = {
        {HeroCategory::GroundMelee, "GroundMelee"},
        {HeroCategory::GroundRanged, "GroundRanged"},
        {HeroCategory::AirMelee, "AirMelee"},
        {HeroCategory::AirRanged, "AirRanged"},
    };
};

}  // namespace delve
