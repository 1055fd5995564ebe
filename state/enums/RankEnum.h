#pragma once
// The rank shown for a hero's evolution tier.

#include "core/config/EnumNames.h"

namespace delve {

enum class RankEnum : int {
    Normal = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
    Platinum = 4,
};

template <>
struct EnumNames<RankEnum> {
    static constexpr EnumMember<RankEnum> kMembers[] = {
        {RankEnum::Normal, "Normal"},     {RankEnum::Bronze, "Bronze"},
        {RankEnum::Silver, "Silver"},     {RankEnum::Gold, "Gold"},
        {RankEnum::Platinum, "Platinum"},
    };
};

}  // namespace delve
