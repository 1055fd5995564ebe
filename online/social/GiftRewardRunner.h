#pragma once
// The rewards of opened friend gifts. Every successful open (one per sender, however many
// requests the sender had sent) draws one reward by weight from the "gifts" table and queues its
// action, marked with the sender's social id. When the last open in progress has ended (the open
// counter, seen one frame late so that the reward of the last open is queued first, falls from
// above 0 to 0), the display copy of the funds is set to the real ones, every queued reward is
// granted in order, and the gift reward popup opens; its reveal empties the list when it ends.
//
// Each queued reward is granted once, also when a batch ends before the reveal of the one before
// emptied the list. A failed open draws nothing; a reward kind that grants no action, and an empty
// table, add nothing. An open whose answer comes after the scene has gone grants nothing: this
// runner is gone with it.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "economy/rewards/RewardAction.h"
#include "online/social/FacebookGift.h"

namespace delve {

class GiftRewardRunner : public Singleton<GiftRewardRunner> {
public:
    GiftRewardRunner();

    // The queued rewards, in the order the gifts were opened.
    std::vector<std::shared_ptr<RewardAction>> RewardActions;

    void GiveGift(const FacebookGift& gift);
    void GiveRandomReward(const std::string& friendId);
    // Grants every queued reward and opens the gift reward popup.
    void ShowRewardOpening();
    // Called by the gift reward panel once its reveal has ended.
    void CompleteRewardSequence();

private:
    SceneSubscriptions m_subscriptions;
    // How many of RewardActions (from the front) were granted already.
    std::size_t m_granted = 0;
};

}  // namespace delve
