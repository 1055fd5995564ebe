#pragma once
// Turns chests into rewards in "Main": a stocked chest opens for free, a key chest is bought with
// keys and the normal, silver and gold chests with gems; a finished KeyChest ad opens a key chest
// with twice the items. Opening rolls the chest's item count from the weights of its kind,
// grants every item at once and hands the granted actions to the chest-opening screen, which
// only counts the display copy up.
//
// The roll comes first: a chest whose roll yields nothing (no row, or only rows of weight 0) is
// logged and neither taken from the stock nor paid. Rows of weight 0 are never picked.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "economy/rewards/RewardAction.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "state/enums/AdPlacement.h"
#include "state/enums/ChestEnum.h"
#include "state/enums/SkillsEnum.h"
#include "state/tables/gear/ChestRewardConfig.h"

namespace delve {

class ChestRunner : public Singleton<ChestRunner> {
public:
    using Actions = std::vector<std::shared_ptr<RewardAction>>;

    ChestRunner();

    void OpenNormalChest();
    void OpenSilverChest();
    void OpenGoldChest();
    void BuyNormalChestWithKeys(bool doubleReward);
    void BuyNormalChestWithGems();
    void BuySilverChestWithGems();
    void BuyGoldChestWithGems();
    void BuyChestWithGems(int gems, int rewardAmount, ChestEnum chest);
    void NotEnoughGemsForChest(int gems);
    void ShowChestOpening();
    void CompleteChestSequence();
    void KeyChestAdFinished();
    void KeyChestAdSkipped();
    // Wires the key-chest ad: its wait on every slow tick and its outcomes.
    void PostInit();

    // The rows rolled for a chest, in roll order; empty when no row could be picked.
    [[nodiscard]] std::vector<ChestRewardConfig> RandomRewards(int amount, ChestEnum chest) const;
    [[nodiscard]] bool IsApplicable(RewardEnum type) const;

    // Whether a chest may offer a skill: its runner in the scene's skills is cooling down with
    // at least 16 s left and not active. A scene without skills offers none.
    [[nodiscard]] static bool SkillOfferable(SkillsEnum skill);
    static constexpr int kOfferableCooldownSeconds = 16;

    // The actions of the last chest opened, in roll order (entries of kinds no action grants
    // are left out: they grant nothing).
    rx::ReactiveProperty<Actions> RewardActions{Actions{}};
    // Each opening's actions, as handed to the chest-opening screen.
    rx::Subject<Actions> ChestOpened;
    rx::ReadOnlyReactiveProperty<bool> CanOpenNormalChest;
    rx::ReadOnlyReactiveProperty<bool> CanOpenSilverChest;
    rx::ReadOnlyReactiveProperty<bool> CanOpenGoldChest;
    rx::ReadOnlyReactiveProperty<bool> CanBuyNormalChestWithKeys;
    rx::ReadOnlyReactiveProperty<bool> CanBuyNormalChestWithGems;
    rx::ReadOnlyReactiveProperty<bool> CanBuySilverChestWithGems;
    rx::ReadOnlyReactiveProperty<bool> CanBuyGoldChestWithGems;
    rx::ReadOnlyReactiveProperty<bool> HaveFreeChestsToOpen;
    rx::ReactiveProperty<int> DoubleAdTime{0};
    rx::ReactiveProperty<bool> DoubleAdAvailable{false};
    rx::ReactiveProperty<std::string> DoubleAdTimeLeft{std::string()};
    rx::ReactiveProperty<bool> SequenceDone{false};

    // The key-chest ad wait from the ad runner's ticks; public for the slow ticker and tests.
    void SampleAdTime();

private:
    // Rolls, and only when the roll yields rows pays with `pay` and grants them.
    void GenerateAndOpenChest(int rewardAmount, ChestEnum chest, const std::function<void()>& pay);
    void ListenToAds();

    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
