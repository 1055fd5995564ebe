#include "online/social/GiftRewardRunner.h"

#include "core/numbers/WeightedObjecExt.h"
#include "core/registries/BindingManager.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/rewards/RewardFactory.h"
#include "economy/wallet/FakeFundRunner.h"
#include "online/social/FacebookRunner.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"

namespace delve {

GiftRewardRunner::GiftRewardRunner() {
    FacebookRunner* social = FacebookRunner::Instance();
    if (social == nullptr) {
        io::Log::Error("\"Main\" has no social runner: friend gifts give no rewards");
        return;
    }
    m_subscriptions.Add(
        social->GiftConsumeSuccess.Subscribe([this](const FacebookGift& gift) { GiveGift(gift); }));
    // One frame late: the open counter is lowered by the first subscriber of the success, before
    // the reward of the same gift is drawn above.
    m_subscriptions.Add(social->GiftOpenInProgress.DelayFrame(1).Pairwise().Subscribe(
        [this](const rx::Pair<std::int32_t>& pair) {
            if (pair.Previous > 0 && pair.Current == 0) ShowRewardOpening();
        }));
}

void GiftRewardRunner::GiveGift(const FacebookGift& gift) {
    GiveRandomReward(gift.FromId);
}

void GiftRewardRunner::GiveRandomReward(const std::string& friendId) {
    const auto& table = Economies::Instance().Gifts();
    if (!table || table->empty()) return;
    const RewardData reward = WeightedObjecExt::AllotObject(*table);
    const int unlocked = EconomyHelpers::Current().GetNumUnlockedHeroes(
        PlayerData::Instance().LifetimeChunk.Value());
    std::shared_ptr<RewardAction> action =
        RewardFactory::ToRewardAction(reward, RarityEnum::Common, unlocked, friendId, -1);
    if (action) RewardActions.push_back(std::move(action));
}

void GiftRewardRunner::ShowRewardOpening() {
    if (FakeFundRunner* display = FakeFundRunner::Instance()) display->CopyFunds();
    // Each reward is granted once: a list the panel has not emptied yet (no reveal ran since the
    // last batch) keeps its granted rewards for the reveal, and only the new ones are paid.
    for (std::size_t i = m_granted; i < RewardActions.size(); ++i) RewardActions[i]->GiveReward();
    m_granted = RewardActions.size();
    BindingManager::ShowPopup(&BindingManager::GiftRewardParent);
}

void GiftRewardRunner::CompleteRewardSequence() {
    RewardActions.clear();
    m_granted = 0;
}

}  // namespace delve
