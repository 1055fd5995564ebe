/*
 * Turns table rewards into actions that can be granted later. ToRewardAction first rejects
 * unusable amounts, then picks the action by kind and settles whatever is still open: the random
 * skill, the random companion or the coin price. These choices are stored in the action, so
 * showing and granting it agree. A refusal is logged and returned as null, and the list version
 * keeps such nulls in place.
 */
#include "economy/rewards/RewardFactory.h"

#include <cmath>

#include "core/config/EnumNames.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/rewards/RewardActions.h"
#include "platform/engine/random/Random.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"
#include "world/progress/WorldRunner.h"

namespace delve {

namespace {

// The common exit for rewards that cannot be granted; the null it returns is what callers have to
// test for.
std::shared_ptr<RewardAction> Refuse(const RewardData& reward, const std::string& why) {
    io::Log::Warning("A reward of the kind " + ToString(reward.Type) + " is not granted: " + why);
    return nullptr;
}

std::shared_ptr<RewardAction> Skill(const RewardData& reward, RarityEnum rarity, SkillsEnum skill,
                                    const std::optional<std::string>& friendId) {
    return std::make_shared<SkillRewardAction>(reward, rarity, skill, friendId);
}

}  // namespace

std::shared_ptr<RewardAction> RewardFactory::ToRewardAction(
    const RewardData& reward, RarityEnum rarity, int numUnlockedHeros,
    const std::optional<std::string>& friendId, int heroIndex) {
    const double numerator = reward.Amount.Numerator();
    // NaN needs its own test because every comparison with it is false, so "< 0.0" would let it
    // through. Zero passes and gives an action that pays nothing. The check precedes the switch
    // and so covers all kinds.
    if (std::isnan(numerator) || numerator < 0.0)
        return Refuse(reward, "its amount is negative or no number");
    switch (reward.Type) {
        case RewardEnum::AddToSkillAutoMine:
            return Skill(reward, rarity, SkillsEnum::AutoMine, friendId);
        case RewardEnum::AddToSkillGoldfinger:
            return Skill(reward, rarity, SkillsEnum::Goldfinger, friendId);
        case RewardEnum::AddToSkillTapBoost:
            return Skill(reward, rarity, SkillsEnum::TapBoost, friendId);
        case RewardEnum::AddToSkillTeamBoost:
            return Skill(reward, rarity, SkillsEnum::TeamBoost, friendId);
        case RewardEnum::AddToSkillTNT:
            return Skill(reward, rarity, SkillsEnum::TNT, friendId);
        case RewardEnum::AddToSkillRandomUnlocked: {
            // Drawn at conversion, not at payout: granting the action later uses this skill, while
            // converting the same row again may give another.
            const int drawn =
                engine::Random::Current().Range(0, static_cast<int>(SkillsEnum::NumSkills));
            return Skill(reward, rarity, static_cast<SkillsEnum>(drawn), friendId);
        }
        case RewardEnum::AddToRelics:
            return std::make_shared<RelicRewardAction>(reward, rarity, friendId);
        case RewardEnum::AddToCoins:
            return std::make_shared<AddCoinRewardAction>(reward, rarity, friendId);
        case RewardEnum::MultiplyCoins: {
            // Priced once, from the block reward of the biome of the run's chunk: a later move
            // to another biome does not change what the card pays.
            if (WorldRunner::Instance() == nullptr)
                return Refuse(reward, "the scene has no world record to price it");
            const BiomeConfig& biome =
                EconomyHelpers::Current().GetBiomeConfig(PlayerData::Instance().MainChunk.Value());
            // The row's amount is a multiplier, not a coin count: with a block reward of 50, a
            // setting of 10 and an amount of 3, the card pays 1500 coins.
            const BigDouble coins =
                biome.BlockReward *
                BigDouble(static_cast<double>(GameSettings::Instance().ChestRewardCoinBiomeMult)) *
                reward.Amount;
            return std::make_shared<MultiplyCoinRewardAction>(reward, rarity, coins, friendId);
        }
        case RewardEnum::AddToGems:
            return std::make_shared<GemRewardAction>(reward, rarity, friendId);
        case RewardEnum::AddToKeys:
            return std::make_shared<KeyRewardAction>(reward, rarity, friendId);
        case RewardEnum::AddChestBronze:
            return std::make_shared<BronzeChestRewardAction>(reward, rarity, friendId);
        case RewardEnum::AddChestSilver:
            return std::make_shared<SilverChestRewardAction>(reward, rarity, friendId);
        case RewardEnum::AddChestGold:
            return std::make_shared<GoldChestRewardAction>(reward, rarity, friendId);
        case RewardEnum::AddToBerries: {
            // The count includes the main hero at index 0, so a count of 1 means no companion and
            // would leave the draw below with the empty bounds 1 and 1.
            if (numUnlockedHeros <= 1)
                return Refuse(reward, "no companion is unlocked to receive it");
            // Starting at 1 keeps the main hero out of the draw. The chosen index is stored in the
            // action, so the receiver is known before the berries are paid.
            const int hero = engine::Random::Current().Range(1, numUnlockedHeros);
            return std::make_shared<BerryRewardAction>(reward, rarity, hero, friendId);
        }
        case RewardEnum::AddToSpecificBerries:
            // The hero is the caller's choice, without a draw. ToRewardActions passes -1, so a row
            // of this kind in its list is refused and becomes a null entry.
            if (heroIndex < 0) return Refuse(reward, "it names no hero");
            return std::make_shared<BerryRewardAction>(reward, rarity, heroIndex, friendId);
        case RewardEnum::AddToMedals:
            return std::make_shared<MedalRewardAction>(reward, rarity, friendId);
        default:
            // Kinds without a case end here, so a new reward kind needs its own case above before
            // it can pay anything.
            return Refuse(reward, "no reward action grants this kind");
    }
}

std::vector<std::shared_ptr<RewardAction>> RewardFactory::ToRewardActions(
    const std::vector<ChestRewardConfig>& rewards, int numUnlockedHeros) {
    std::vector<std::shared_ptr<RewardAction>> actions;
    actions.reserve(rewards.size());
    // Entry i of the result belongs to row i, refused rows included, so the sizes match and
    // callers must test each pointer before use. Rows are converted in order, each making its own
    // random draw where its kind needs one, and no friend is attached.
    for (const ChestRewardConfig& row : rewards) {
        actions.push_back(
            ToRewardAction(row.Reward, row.Rarity, numUnlockedHeros, std::nullopt, -1));
    }
    return actions;
}

}  // namespace delve
