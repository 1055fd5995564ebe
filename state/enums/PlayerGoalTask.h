/*
 * Numbers the measures a goal can use and pairs each with its member name, so that a goal can name
 * its task as text. A new task needs an entry in both lists.
 */
#pragma once
// What a player goal or tutorial goal measures.

#include "core/config/EnumNames.h"

namespace delve {

enum class PlayerGoalTask : int {
    // Zero, so a zero-initialised task is None, which is a different value from Never and Skip.
    None = 0,
    Never = 1,
    Skip = 2,
    Triggered = 3,
    AmountCoins = 4,
    AmountBlocks = 5,
    HeroLevel = 6,
    NumCreatures = 7,
    NumPrestiges = 8,
    AmountSkillUsed = 9,
    NumGears = 10,
    AmountRelics = 11,
    HeroTier = 12,
    Chunk = 13,
    OpenChests = 14,
    TapBlocks = 15,
    StartAdventure = 16,
};

template <>
struct EnumNames<PlayerGoalTask> {
    // There is no count member here, unlike in BoosterEnum or RewardEnum; the length of this table
    // is the number of tasks, 17 with None included.
    static constexpr EnumMember<PlayerGoalTask> kMembers[] = {
        {PlayerGoalTask::None, "None"},
        {PlayerGoalTask::Never, "Never"},
        {PlayerGoalTask::Skip, "Skip"},
        {PlayerGoalTask::Triggered, "Triggered"},
        {PlayerGoalTask::AmountCoins, "AmountCoins"},
        {PlayerGoalTask::AmountBlocks, "AmountBlocks"},
        {PlayerGoalTask::HeroLevel, "HeroLevel"},
        {PlayerGoalTask::NumCreatures, "NumCreatures"},
        {PlayerGoalTask::NumPrestiges, "NumPrestiges"},
        {PlayerGoalTask::AmountSkillUsed, "AmountSkillUsed"},
        {PlayerGoalTask::NumGears, "NumGears"},
        {PlayerGoalTask::AmountRelics, "AmountRelics"},
        {PlayerGoalTask::HeroTier, "HeroTier"},
        {PlayerGoalTask::Chunk, "Chunk"},
        {PlayerGoalTask::OpenChests, "OpenChests"},
        {PlayerGoalTask::TapBlocks, "TapBlocks"},
        {PlayerGoalTask::StartAdventure, "StartAdventure"},
    };
};

}  // namespace delve
