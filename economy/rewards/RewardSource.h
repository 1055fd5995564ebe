#pragma once
// How a source of reward cards (a chest, a gift) pays them: the display copy of the wallet takes
// the real balances first, then every action is granted at once, so the saved funds are complete
// before the reveal starts counting the display up card by card.
#include <memory>
#include <vector>

#include "economy/rewards/RewardAction.h"

namespace delve {

class RewardSource {
public:
    RewardSource() = delete;

    // Copies the funds into the display, grants every action in list order (empty entries grant
    // nothing) and answers the granted ones, in the same order.
    static std::vector<std::shared_ptr<RewardAction>> CopyFundsAndGrant(
        const std::vector<std::shared_ptr<RewardAction>>& actions);
};

}  // namespace delve
