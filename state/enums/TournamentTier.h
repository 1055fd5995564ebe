#pragma once
// Trophy tiers of the tournament; Invalid (0) means none.

#include "core/config/EnumNames.h"

namespace delve {

enum class TournamentTier : int {
    Invalid = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
};

template <>
struct EnumNames<TournamentTier> {
    static constexpr EnumMember<TournamentTier> kMembers[] = {
        {TournamentTier::Invalid, "Invalid"},
        {TournamentTier::Bronze, "Bronze"},
        {TournamentTier::Silver, "Silver"},
        {TournamentTier::Gold, "Gold"},
    };
};

}  // namespace delve
