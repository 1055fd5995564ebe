/*
 * Numbers the fly-to targets and pairs each number with its text name.
 */
#pragma once
// The fly-to targets of the main scene's registry: where reward particles fly (BindingManager::
// GetSlerpTarget).

#include <cstdint>

#include "core/config/EnumNames.h"

namespace delve {

// The numbers matter as well as the names, because BindingManager::GetSlerpTarget(int) casts a
// plain int straight to this type: 8 selects Grass. Renumbering would redirect such callers
// without a compile error.
enum class SlerpTargetEnum : std::int32_t {
    Coins = 0,
    UICoins = 1,
    UICards = 2,
    UIRelics = 3,
    UIGems = 4,
    UIKeys = 5,
    UIBerries = 6,
    UIChests = 7,
    Grass = 8,
    Dirt = 9,
    Wood = 10,
    Stone = 11,
    Metal = 12,
    Gold = 13,
};

template <>
struct EnumNames<SlerpTargetEnum> {
    // Each string repeats its enumerator's spelling. A new target needs an entry here and a case
    // in BindingManager::GetSlerpTarget, which otherwise returns an empty reference for it.
    static constexpr EnumMember<SlerpTargetEnum> kMembers[] = {
        {SlerpTargetEnum::Coins, "Coins"},         {SlerpTargetEnum::UICoins, "UICoins"},
        {SlerpTargetEnum::UICards, "UICards"},     {SlerpTargetEnum::UIRelics, "UIRelics"},
        {SlerpTargetEnum::UIGems, "UIGems"},       {SlerpTargetEnum::UIKeys, "UIKeys"},
        {SlerpTargetEnum::UIBerries, "UIBerries"}, {SlerpTargetEnum::UIChests, "UIChests"},
        {SlerpTargetEnum::Grass, "Grass"},         {SlerpTargetEnum::Dirt, "Dirt"},
        {SlerpTargetEnum::Wood, "Wood"},           {SlerpTargetEnum::Stone, "Stone"},
        {SlerpTargetEnum::Metal, "Metal"},         {SlerpTargetEnum::Gold, "Gold"},
    };
};

}  // namespace delve
