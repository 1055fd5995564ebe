/*
 * Numbers the rewards and pairs each with its member name for text conversion. Some runs of
 * numbers parallel the chest and booster enums at a fixed offset, but the skill run does not
 * follow SkillsEnum, so a skill reward has to be matched member by member.
 */
#pragma once
// The reward vocabulary of tables and grants; RewardNum is the count.

#include "core/config/EnumNames.h"

namespace delve {

enum class RewardEnum : int {
    // Zero, so a reward that was never set reads as Invalid.
    Invalid = 0,
    Bottle = 1,
    // 2 to 6 are in another order than SkillsEnum, so subtracting 2 picks the wrong skill:
    // AddToSkillGoldfinger gives 3 - 2 = 1, which is TeamBoost, while Goldfinger is 3.
    AddToSkillAutoMine = 2,
    AddToSkillGoldfinger = 3,
    AddToSkillTapBoost = 4,
    AddToSkillTeamBoost = 5,
    AddToSkillTNT = 6,
    AddToRelics = 7,
    AddToCoins = 8,
    AddToCoinsSmall = 9,
    AddToCoinsMedium = 10,
    AddToCoinsLarge = 11,
    MultiplyCoins = 12,
    AddToGems = 13,
    AddToKeys = 14,
    // 15 to 17 are the ChestEnum values plus 14: SilverChest is 2 and has 16. KeyChest (0) has no
    // reward in this run.
    AddChestBronze = 15,
    AddChestSilver = 16,
    AddChestGold = 17,
    // 18 to 24 are the BoosterEnum values plus 18: HammerDuration is 5 and has 23. Inserting a
    // member before or inside the run breaks this offset.
    AddBoosterDamageMultiplier = 18,
    AddBoosterGoldMultiplier = 19,
    AddBoosterShardMultiplier = 20,
    AddBoosterDailyDoubleBoost = 21,
    AddBoosterKeyDropChance = 22,
    AddBoosterHammerDuration = 23,
    AddBoosterBerryDropChance = 24,
    AddToSkillRandomUnlocked = 25,
    AddToGearLevel = 26,
    AddToResources = 27,
    AddToBerries = 28,
    AddToSpecificBerries = 29,
    AddToMedals = 30,
    // Counts Invalid as well, so there are 30 real rewards.
    RewardNum = 31,
};

template <>
struct EnumNames<RewardEnum> {
    static constexpr EnumMember<RewardEnum> kMembers[] = {
        {RewardEnum::Invalid, "Invalid"},
        {RewardEnum::Bottle, "Bottle"},
        {RewardEnum::AddToSkillAutoMine, "AddToSkillAutoMine"},
        {RewardEnum::AddToSkillGoldfinger, "AddToSkillGoldfinger"},
        {RewardEnum::AddToSkillTapBoost, "AddToSkillTapBoost"},
        {RewardEnum::AddToSkillTeamBoost, "AddToSkillTeamBoost"},
        {RewardEnum::AddToSkillTNT, "AddToSkillTNT"},
        {RewardEnum::AddToRelics, "AddToRelics"},
        {RewardEnum::AddToCoins, "AddToCoins"},
        {RewardEnum::AddToCoinsSmall, "AddToCoinsSmall"},
        {RewardEnum::AddToCoinsMedium, "AddToCoinsMedium"},
        {RewardEnum::AddToCoinsLarge, "AddToCoinsLarge"},
        {RewardEnum::MultiplyCoins, "MultiplyCoins"},
        {RewardEnum::AddToGems, "AddToGems"},
        {RewardEnum::AddToKeys, "AddToKeys"},
        {RewardEnum::AddChestBronze, "AddChestBronze"},
        {RewardEnum::AddChestSilver, "AddChestSilver"},
        {RewardEnum::AddChestGold, "AddChestGold"},
        {RewardEnum::AddBoosterDamageMultiplier, "AddBoosterDamageMultiplier"},
        {RewardEnum::AddBoosterGoldMultiplier, "AddBoosterGoldMultiplier"},
        {RewardEnum::AddBoosterShardMultiplier, "AddBoosterShardMultiplier"},
        {RewardEnum::AddBoosterDailyDoubleBoost, "AddBoosterDailyDoubleBoost"},
        {RewardEnum::AddBoosterKeyDropChance, "AddBoosterKeyDropChance"},
        {RewardEnum::AddBoosterHammerDuration, "AddBoosterHammerDuration"},
        {RewardEnum::AddBoosterBerryDropChance, "AddBoosterBerryDropChance"},
        {RewardEnum::AddToSkillRandomUnlocked, "AddToSkillRandomUnlocked"},
        {RewardEnum::AddToGearLevel, "AddToGearLevel"},
        {RewardEnum::AddToResources, "AddToResources"},
        {RewardEnum::AddToBerries, "AddToBerries"},
        {RewardEnum::AddToSpecificBerries, "AddToSpecificBerries"},
        {RewardEnum::AddToMedals, "AddToMedals"},
        {RewardEnum::RewardNum, "RewardNum"},
    };
};

}  // namespace delve
