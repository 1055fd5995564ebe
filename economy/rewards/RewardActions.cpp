/*
 * Pays out rewards by kind. GiveReward goes through the scene's wallet, except for skills, whose
 * saved state is raised directly. GiveFakeReward touches only the display wallet and exists here
 * for coins, gems and keys; the other kinds inherit the empty base version, so their reveal moves
 * no displayed balance.
 */
#include "economy/rewards/RewardActions.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/config/EnumNames.h"
#include "economy/skills/SkillStateFactory.h"
#include "economy/wallet/FakeFundRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"

namespace delve {

namespace {

// The source label handed to the wallet with gems, chests and berries; keys pass only the name of
// their reward kind.
constexpr const char* kRewardsType = "rewards";

// The wallet of the scene; a grant outside a scene with a wallet is logged and dropped.
FundRunner* Wallet(const RewardData& reward) {
    // Callers must test the result, since null means the grant is dropped after this one log
    // entry.
    FundRunner* wallet = FundRunner::Instance();
    if (wallet == nullptr) {
        io::Log::Error("A reward is granted without a wallet in the scene, nothing is paid: " +
                       ToString(reward.Type));
    }
    return wallet;
}

}  // namespace

void AddCoinRewardAction::GiveReward() {
    if (FundRunner* wallet = Wallet(Reward)) wallet->AddCoins(Reward.Amount);
}

void AddCoinRewardAction::GiveFakeReward() {
    // A missing display wallet is skipped without a log, unlike a missing real one, because no
    // balance is lost.
    if (FakeFundRunner* display = FakeFundRunner::Instance()) display->AddCoins(Reward.Amount);
}

void MultiplyCoinRewardAction::GiveReward() {
    // Pays the coin sum fixed at creation. Reward.Amount is only the multiplier here, so the
    // display version below must use CoinAmount too, or screen and balance would differ.
    if (FundRunner* wallet = Wallet(Reward)) wallet->AddCoins(CoinAmount);
}

void MultiplyCoinRewardAction::GiveFakeReward() {
    if (FakeFundRunner* display = FakeFundRunner::Instance()) display->AddCoins(CoinAmount);
}

void GemRewardAction::GiveReward() {
    if (FundRunner* wallet = Wallet(Reward)) {
        wallet->AddGems(Reward.Amount.ToInt(), ToString(Reward.Type), kRewardsType);
    }
}

void GemRewardAction::GiveFakeReward() {
    if (FakeFundRunner* display = FakeFundRunner::Instance())
        display->AddGems(Reward.Amount.ToInt());
}

void KeyRewardAction::GiveReward() {
    if (FundRunner* wallet = Wallet(Reward)) {
        wallet->AddKeys(Reward.Amount.ToInt(), ToString(Reward.Type));
    }
}

void KeyRewardAction::GiveFakeReward() {
    if (FakeFundRunner* display = FakeFundRunner::Instance())
        display->AddKeys(Reward.Amount.ToInt());
}

void MedalRewardAction::GiveReward() {
    if (FundRunner* wallet = Wallet(Reward)) wallet->AddMedals(Reward.Amount.ToInt());
}

void RelicRewardAction::GiveReward() {
    // The amount is passed on as a BigDouble, without the 32-bit clamp that ToInt applies to the
    // other wallet kinds except coins.
    if (FundRunner* wallet = Wallet(Reward)) wallet->AddRelicsToBackpak(Reward.Amount);
}

void BronzeChestRewardAction::GiveReward() {
    if (FundRunner* wallet = Wallet(Reward)) {
        wallet->AddNormalChests(Reward.Amount.ToInt(), kRewardsType);
    }
}

void SilverChestRewardAction::GiveReward() {
    if (FundRunner* wallet = Wallet(Reward)) {
        wallet->AddSilverChests(Reward.Amount.ToInt(), kRewardsType);
    }
}

void GoldChestRewardAction::GiveReward() {
    if (FundRunner* wallet = Wallet(Reward))
        wallet->AddGoldChests(Reward.Amount.ToInt(), kRewardsType);
}

void SkillRewardAction::GiveReward() {
    const int index = static_cast<int>(Skill);
    // The enum value may come from a cast, so it is checked before it selects a saved state.
    if (index < 0 || index >= static_cast<int>(SkillsEnum::NumSkills)) {
        io::Log::Error("A skill reward names no skill, nothing is paid: " + std::to_string(index));
        return;
    }
    SkillState& state = SkillStateFactory::GetOrCreateSkillState(Skill);
    // Added in 64 bits and then clamped, so a large stock cannot wrap to a negative one:
    // 2147483640 + 100 gives 2147483740 and is stored as 2147483647.
    const long long raised = static_cast<long long>(state.Amount.Value()) + Reward.Amount.ToInt();
    state.Amount.Value(static_cast<int>(std::clamp<long long>(raised, INT32_MIN, INT32_MAX)));
}

void BerryRewardAction::GiveReward() {
    if (FundRunner* wallet = Wallet(Reward)) {
        wallet->AddBerry(Reward.Amount.ToInt(), HeroIndex, kRewardsType);
    }
}

}  // namespace delve
