#pragma once
// Kinds of chest; the stocked normal chest is the bronze chest. ChestNum is the count.

#include "core/config/EnumNames.h"

namespace delve {

enum class ChestEnum : int {
    KeyChest = 0,
    BronzeChest = 1,
    SilverChest = 2,
    GoldChest = 3,
    ChestNum = 4,
};

template <>
struct EnumNames<ChestEnum> {
    static constexpr EnumMember<ChestEnum> kMembers[] = {
        {ChestEnum::KeyChest, "KeyChest"},       {ChestEnum::BronzeChest, "BronzeChest"},
        {ChestEnum::SilverChest, "SilverChest"}, {ChestEnum::GoldChest, "GoldChest"},
        {ChestEnum::ChestNum, "ChestNum"},
    };
};

}  // namespace delve
