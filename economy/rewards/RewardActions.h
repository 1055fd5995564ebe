#pragma once
// The reward actions by kind. The wallet takes whole numbers for everything but coins: those
// amounts are converted with BigDouble::ToInt, which clamps to the 32-bit range.
#include <cstdint>
#include <optional>
#include <string>

#include "economy/rewards/RewardAction.h"
#include "state/enums/SkillsEnum.h"

namespace delve {

using OptionalFriendId = std::optional<std::string>;

class AddCoinRewardAction final : public RewardAction {
public:
    using RewardAction::RewardAction;
    void GiveReward() override;
    void GiveFakeReward() override;
};

// Coins worth a multiple of a block reward, fixed when the action is made.
class MultiplyCoinRewardAction final : public RewardAction {
public:
    MultiplyCoinRewardAction(RewardData reward, RarityEnum rarity, BigDouble coinAmount,
                             OptionalFriendId friendId)
        : RewardAction(std::move(reward), rarity, std::move(friendId)), CoinAmount(coinAmount) {}
    void GiveReward() override;
    void GiveFakeReward() override;
    BigDouble CoinAmount;
};

class GemRewardAction final : public RewardAction {
public:
    using RewardAction::RewardAction;
    void GiveReward() override;
    void GiveFakeReward() override;
};

class KeyRewardAction final : public RewardAction {
public:
    using RewardAction::RewardAction;
    void GiveReward() override;
    void GiveFakeReward() override;
};

class MedalRewardAction final : public RewardAction {
public:
    using RewardAction::RewardAction;
    void GiveReward() override;
};

// Relics go into the backpack and are banked at the next prestige.
class RelicRewardAction final : public RewardAction {
public:
    using RewardAction::RewardAction;
    void GiveReward() override;
};

class BronzeChestRewardAction final : public RewardAction {
public:
    using RewardAction::RewardAction;
    void GiveReward() override;
};

class SilverChestRewardAction final : public RewardAction {
public:
    using RewardAction::RewardAction;
    void GiveReward() override;
};

class GoldChestRewardAction final : public RewardAction {
public:
    using RewardAction::RewardAction;
    void GiveReward() override;
};

// Adds uses to a skill's saved record (skills are no currency of the wallet); a rise restarts
// the skill's cooldown through its runner.
class SkillRewardAction final : public RewardAction {
public:
    SkillRewardAction(RewardData reward, RarityEnum rarity, SkillsEnum skill,
                      OptionalFriendId friendId)
        : RewardAction(std::move(reward), rarity, std::move(friendId)), Skill(skill) {}
    void GiveReward() override;
    SkillsEnum Skill;
};

class BerryRewardAction final : public RewardAction {
public:
    BerryRewardAction(RewardData reward, RarityEnum rarity, int heroIndex,
                      OptionalFriendId friendId)
        : RewardAction(std::move(reward), rarity, std::move(friendId)), HeroIndex(heroIndex) {}
    void GiveReward() override;
    int HeroIndex;
};

}  // namespace delve
