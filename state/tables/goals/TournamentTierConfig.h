#pragma once
// One row of "tournamentTiers": a trophy tier, the bonus it grants and the medals it costs.

#include "state/enums/TournamentTier.h"
#include "state/tables/cells/BonusMultConfig.h"

namespace delve {

struct TournamentTierConfig {
    TournamentTier Tier = TournamentTier::Invalid;
    BonusMultConfig Bonus;
    int Requirement = 0;
};

}  // namespace delve
