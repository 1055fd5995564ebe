#pragma once
// One granted reward: a reward of a table with the rarity of its card and, for a gift, the friend
// who sent it. GiveReward changes the real balances; GiveFakeReward moves the display copy of
// the wallet while a reveal shows the card. The reward sources first copy the real funds into
// the display copy, then grant every action at once, so the saved funds never lag the screen.
#include <optional>
#include <string>

#include "state/enums/RarityEnum.h"
#include "state/tables/cells/RewardData.h"

namespace delve {

class RewardAction {
public:
    RewardAction(RewardData reward, RarityEnum rarity, std::optional<std::string> friendId)
        : Reward(std::move(reward)), Rarity(rarity), FriendId(std::move(friendId)) {}
    virtual ~RewardAction() = default;
    RewardAction(const RewardAction&) = delete;
    RewardAction& operator=(const RewardAction&) = delete;

    virtual void GiveReward() {}
    virtual void GiveFakeReward() {}

    RewardData Reward;
    RarityEnum Rarity = RarityEnum::Common;
    std::optional<std::string> FriendId;
};

}  // namespace delve
