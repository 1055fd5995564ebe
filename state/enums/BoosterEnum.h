/*
 * Numbers the boosters from 0 without gaps and pairs each number with its member name for text
 * conversion.
 */
#pragma once
// The permanent gem boosters; BoosterNum is the count.

#include "core/config/EnumNames.h"

namespace delve {

// The order matches the AddBooster run of RewardEnum, which starts at 18: KeyDropChance is 4 here
// and 18 + 4 = 22 there.
enum class BoosterEnum : int {
    DamageMultiplier = 0,
    GoldMultiplier = 1,
    ShardMultiplier = 2,
    DailyDoubleBoost = 3,
    KeyDropChance = 4,
    HammerDuration = 5,
    BerryDropChance = 6,
    // Has to stay last and one above the highest booster to remain the count.
    BoosterNum = 7,
};

template <>
struct EnumNames<BoosterEnum> {
    static constexpr EnumMember<BoosterEnum> kMembers[] = {
        {BoosterEnum::DamageMultiplier, "DamageMultiplier"},
        {BoosterEnum::GoldMultiplier, "GoldMultiplier"},
        {BoosterEnum::ShardMultiplier, "ShardMultiplier"},
        {BoosterEnum::DailyDoubleBoost, "DailyDoubleBoost"},
        {BoosterEnum::KeyDropChance, "KeyDropChance"},
        {BoosterEnum::HammerDuration, "HammerDuration"},
        {BoosterEnum::BerryDropChance, "BerryDropChance"},
        {BoosterEnum::BoosterNum, "BoosterNum"},
    };
};

}  // namespace delve
