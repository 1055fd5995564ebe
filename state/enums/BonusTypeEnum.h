/*
 * Gives each kind of bonus a fixed number and pairs it with its member name for conversion to and
 * from text. Several runs of numbers line up with other enums, so members cannot be reordered
 * freely, and a new kind needs an entry both in the enum and in the name table.
 */
#pragma once
// Kinds of lasting bonus. None means no bonus; 0 to 24 are the generic kinds that are combined
// (NumGenericBonuses is their count); CompanionDamage is a perk-only kind.

#include "core/config/EnumNames.h"

namespace delve {

// Kinds 0 to 24 fit an array of NumGenericBonuses entries, while None and CompanionDamage fall
// outside it. A zero-initialised value is AllDamage, not None.
enum class BonusTypeEnum : int {
    None = -1,
    AllDamage = 0,
    MaterialDrop = 1,
    BossCoinDrop = 2,
    CriticalTapDamage = 3,
    CriticalTapChance = 4,
    TapDamage = 5,
    HeroUpgradeCost = 6,
    BossTime = 7,
    // 8 to 12 follow the order of SkillsEnum: Goldfinger is skill 3 and has 8 + 3 = 11.
    SkillAutoMineDuration = 8,
    SkillTeamBoostDuration = 9,
    SkillTapBoostDuration = 10,
    SkillGoldfingerDuration = 11,
    SkillTNTDamage = 12,
    // 13 to 18 follow the first six BlockType values: Stone is block 3 and has 13 + 3 = 16.
    ConvertGrass = 13,
    ConvertDirt = 14,
    ConvertWood = 15,
    ConvertStone = 16,
    ConvertMetal = 17,
    ConvertGold = 18,
    ConvertJelly = 19,
    // 20 to 23 follow HeroCategory, so AirMelee (2) selects 20 + 2 = 22.
    GroundMeleeCompanionDamage = 20,
    GroundRangedCompanionDamage = 21,
    AirMeleeCompanionDamage = 22,
    AirRangedCompanionDamage = 23,
    AllCompanionDamage = 24,
    // One more generic kind at 25 would push this count to 26, which CompanionDamage already
    // holds, so both would have to move.
    NumGenericBonuses = 25,
    CompanionDamage = 26,
};

template <>
struct EnumNames<BonusTypeEnum> {
    static constexpr EnumMember<BonusTypeEnum> kMembers[] = {
        {BonusTypeEnum::None, "None"},
        {BonusTypeEnum::AllDamage, "AllDamage"},
        {BonusTypeEnum::MaterialDrop, "MaterialDrop"},
        {BonusTypeEnum::BossCoinDrop, "BossCoinDrop"},
        {BonusTypeEnum::CriticalTapDamage, "CriticalTapDamage"},
        {BonusTypeEnum::CriticalTapChance, "CriticalTapChance"},
        {BonusTypeEnum::TapDamage, "TapDamage"},
        {BonusTypeEnum::HeroUpgradeCost, "HeroUpgradeCost"},
        {BonusTypeEnum::BossTime, "BossTime"},
        {BonusTypeEnum::SkillAutoMineDuration, "SkillAutoMineDuration"},
        {BonusTypeEnum::SkillTeamBoostDuration, "SkillTeamBoostDuration"},
        {BonusTypeEnum::SkillTapBoostDuration, "SkillTapBoostDuration"},
        {BonusTypeEnum::SkillGoldfingerDuration, "SkillGoldfingerDuration"},
        {BonusTypeEnum::SkillTNTDamage, "SkillTNTDamage"},
        {BonusTypeEnum::ConvertGrass, "ConvertGrass"},
        {BonusTypeEnum::ConvertDirt, "ConvertDirt"},
        {BonusTypeEnum::ConvertWood, "ConvertWood"},
        {BonusTypeEnum::ConvertStone, "ConvertStone"},
        {BonusTypeEnum::ConvertMetal, "ConvertMetal"},
        {BonusTypeEnum::ConvertGold, "ConvertGold"},
        {BonusTypeEnum::ConvertJelly, "ConvertJelly"},
        {BonusTypeEnum::GroundMeleeCompanionDamage, "GroundMeleeCompanionDamage"},
        {BonusTypeEnum::GroundRangedCompanionDamage, "GroundRangedCompanionDamage"},
        {BonusTypeEnum::AirMeleeCompanionDamage, "AirMeleeCompanionDamage"},
        {BonusTypeEnum::AirRangedCompanionDamage, "AirRangedCompanionDamage"},
        {BonusTypeEnum::AllCompanionDamage, "AllCompanionDamage"},
        {BonusTypeEnum::NumGenericBonuses, "NumGenericBonuses"},
        {BonusTypeEnum::CompanionDamage, "CompanionDamage"},
    };
};

}  // namespace delve
