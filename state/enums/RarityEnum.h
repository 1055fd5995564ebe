#pragma once
// How a reward card is presented.

#include "core/config/EnumNames.h"

namespace delve {

enum class RarityEnum : int {
    Common = 0,
    Rare = 1,
    Epic = 2,
};

template <>
struct EnumNames<RarityEnum> {
    static constexpr EnumMember<RarityEnum> kMembers[] = {
        {RarityEnum::Common, "Common"},
        {RarityEnum::Rare, "Rare"},
        {RarityEnum::Epic, "Epic"},
    };
};

}  // namespace delve
