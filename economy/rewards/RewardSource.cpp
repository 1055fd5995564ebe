/*
 * Grants a list of reward actions in one pass after copying the real funds into the display, and
 * answers the non-empty ones; without a FakeFundRunner the copy is skipped and the grants still
 * happen.
 */
#include "economy/rewards/RewardSource.h"

#include "economy/wallet/FakeFundRunner.h"

namespace delve {

std::vector<std::shared_ptr<RewardAction>> RewardSource::CopyFundsAndGrant(
    const std::vector<std::shared_ptr<RewardAction>>& actions) {
    if (FakeFundRunner* display = FakeFundRunner::Instance()) display->CopyFunds();
    std::vector<std::shared_ptr<RewardAction>> granted;
    granted.reserve(actions.size());
    for (const auto& action : actions) {
        if (!action) continue;
        action->GiveReward();
        granted.push_back(action);
    }
    return granted;
}

}  // namespace delve
