/*
 * Keeps a chain of timed spawns that put reward objects under free interface spots, and pays out
 * when one is collected. The constructor waits for the first positive gear count and starts the
 * chain; each run of SpawnCollectableRewards then arms the timer for the next. A random collection
 * lowers the shared count, draws by weight and goes on to Pay, while a chest collection enters Pay
 * directly. At the cap the timer keeps running, but its attempts place nothing.
 */
#include "world/collectables/CollectableRewardRunner.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "core/numbers/WeightedObjecExt.h"
#include "core/registries/BindingManager.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "platform/rx/Observable.h"
#include "platform/ui/layout/Canvas.h"
#include "state/record/PlayerData.h"
#include "state/tables/world/BiomeConfig.h"
#include "world/collectables/CollectableSpot.h"
#include "world/flyins/SlerpTarget.h"
#include "world/flyins/TextSlerpHelper.h"
#include "world/progress/WorldRunner.h"

namespace delve {

// The weights add up to 160, so the chest's share is 10 in 160, about 6%, and each other reward's
// is 50 in 160, about 31%.
CollectableRewardRunner::CollectableRewardRunner()
    : rewards{{50.0f, static_cast<int>(Reward::Coins)},
              {50.0f, static_cast<int>(Reward::Key)},
              {50.0f, static_cast<int>(Reward::Gem)},
              {10.0f, static_cast<int>(Reward::NormalChest)}} {
    // The serial holder is registered once and later timers are swapped inside it, so they need no
    // registration of their own.
    m_subscriptions.Add(m_nextSpawn);
    // First lets a single matching value through and then completes, so gears gained later do not
    // start a second chain.
    m_subscriptions.Add(
        PlayerData::Instance()
            .LifetimeGears.AsObservable()
            .First([](std::int32_t gears) { return gears > 0; })
            .Subscribe([this](std::int32_t) { SpawnCollectableRewards(kFirstSpawn); }));
}

void CollectableRewardRunner::SpawnCollectableRewards(int amount) {
    for (int i = 0; i < amount; ++i) SpawnCollectableReward();
    const int minutes =
        engine::Random::Current().Range(kMinDelayMinutes, kMaxDelayMinutesExclusive);
    // Setting the holder disposes of the timer it held before, so an extra call from elsewhere
    // restarts the wait instead of adding a parallel chain. A drawn 4 waits 240 seconds.
    m_nextSpawn.Set(
        rx::Timer(60.0 * minutes).Subscribe([this](std::int64_t) { SpawnCollectableRewards(1); }));
}

void CollectableRewardRunner::SpawnCollectableReward() {
    // Rebuilt on each attempt, so spots that came or went since the last one are noticed. Without
    // a registry or a canvas the list stays empty and nothing can be placed.
    spots.clear();
    const BindingManager* registry = BindingManager::Instance();
    const ui::Canvas* canvas = registry != nullptr ? registry->UI.Get() : nullptr;
    if (canvas != nullptr) {
        for (CollectableSpot* spot :
             canvas->gameObject().GetComponentsInChildren<CollectableSpot>(true)) {
            spots.emplace_back(spot);
        }
    }
    if (spawnedRewards >= kMaxSpawned) return;
    // Counted for every attempt that gets here, also when no place is found below.
    ++spawnedRewards;
    std::vector<CollectableSpot*> free;
    for (const auto& spot : spots) {
        if (spot && spot->IsFree()) free.push_back(spot.Get());
    }
    if (free.empty()) return;
    // The early return keeps this range from being empty, and its upper bound is excluded: three
    // free spots give an index from 0 to 2.
    CollectableSpot* place = free[static_cast<std::size_t>(
        engine::Random::Current().Range(0, static_cast<int>(free.size())))];
    engine::GameObject* reward = SceneObjectExtensions::InstantiateFromResources(kRewardTemplate);
    if (reward == nullptr) {
        io::Log::Warning(std::string("No collectable reward template at \"") + kRewardTemplate +
                         "\"");
        return;
    }
    // Becoming a child is what marks the spot as taken, since IsFree counts children; the next
    // attempt in the same loop therefore picks another spot.
    reward->SetParent(&place->gameObject(), false);
}

CollectableRewardRunner::Reward CollectableRewardRunner::CollectRandomReward(
    const engine::Transform& start) {
    // Never below 0, whatever taps objects that were placed before this runner counted them.
    if (spawnedRewards > 0) --spawnedRewards;
    // The list stores rewards as plain ints, so the draw is cast straight back. Anything added to
    // this public list must hold a Reward value, because Pay relies on one of its cases matching.
    const auto reward = static_cast<Reward>(WeightedObjecExt::AllotObject(rewards));
    Pay(reward, start);
    return reward;
}

void CollectableRewardRunner::CollectChestReward(const engine::Transform& start) {
    Pay(Reward::NormalChest, start);
}

void CollectableRewardRunner::Pay(Reward reward, const engine::Transform& start) {
    FundRunner* wallet = FundRunner::Instance();
    if (wallet == nullptr) {
        io::Log::Warning("A collectable reward without a wallet: nothing is paid");
        return;
    }
    const BindingManager* registry = BindingManager::Instance();
    // Pointing at a member picks the counter without needing a registry, so the payment goes
    // through even when there is no counter to fly to. Each case that reaches the flight sets it.
    engine::Ref<SlerpTarget> BindingManager::*target = nullptr;
    BigDouble amount(1.0);
    switch (reward) {
        case Reward::Coins: {
            const EconomyHelpers* helpers = EconomyHelpers::Instance();
            if (helpers == nullptr) return;
            const WorldRunner* world = WorldRunner::Instance();
            const BiomeConfig* biome = world != nullptr ? world->MainBiomeConfig.Value() : nullptr;
            // The world's main biome is preferred, with the config of the player's main chunk as
            // the fallback. A block reward of 5 pays 500 coins.
            amount = (biome != nullptr
                          ? biome->BlockReward
                          : helpers->GetBiomeConfig(PlayerData::Instance().MainChunk.Value())
                                .BlockReward) *
                     BigDouble(static_cast<double>(kCoinBlocks));
            wallet->AddCoins(amount);
            target = &BindingManager::UICoinsTarget;
            break;
        }
        case Reward::Key:
            wallet->AddKeys(1, kReason);
            target = &BindingManager::UIKeysTarget;
            break;
        case Reward::Gem:
            wallet->AddGems(1, kReason, "rewards");
            target = &BindingManager::UIGemsTarget;
            break;
        case Reward::NormalChest:
            wallet->AddNormalChests(1, kReason);
            target = &BindingManager::UIChestsTarget;
            break;
    }
    // The reward's icon flies from the tapped object to its counter; all but a chest float their
    // amount there too.
    const engine::Vector3 from = start.position();
    if (registry != nullptr) {
        // The wallet has been credited by now, so a missing target costs only the icon's flight.
        if (SlerpTarget* to = (registry->*target).Get()) to->SlerpFromHud(from);
    }
    if (reward != Reward::NormalChest) TextSlerpHelper::SlerpUITextBigText(amount, from);
}

}  // namespace delve
