#pragma once
// Small rewards that pop up on the interface's collectable spots once the player owns a first
// gear: three at once, then one every two to nine minutes, for the life of the scene. Tapping one
// pays a weighted reward (coins worth a hundred blocks of the current biome, a key, a gem, or a
// normal chest) and flies its icon from the object to its counter. At most seven spawn attempts
// are counted until taps bring the count down again.
//
// Nothing is saved: a new scene starts counting from 0.

#include <vector>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/WeightedObject.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/SerialDisposable.h"

namespace delve::engine {
class GameObject;
class Transform;
}  // namespace delve::engine

namespace delve {

class CollectableSpot;

class CollectableRewardRunner : public Singleton<CollectableRewardRunner> {
public:
    static constexpr const char* kRewardTemplate = "Collectables/StationaryReward_0";
    static constexpr int kMaxSpawned = 7;
    static constexpr int kFirstSpawn = 3;
    // The next single spawn comes after a whole number of minutes in [2, 10).
    static constexpr int kMinDelayMinutes = 2;
    static constexpr int kMaxDelayMinutesExclusive = 10;
    static constexpr int kCoinBlocks = 100;
    static constexpr const char* kReason = "collectableReward";

    enum class Reward : int { Coins = 0, Key = 1, Gem = 2, NormalChest = 3 };

    CollectableRewardRunner();

    // Spawns `amount` rewards now and schedules the next single one.
    void SpawnCollectableRewards(int amount);
    // One spawn attempt: counted while fewer than seven are counted, placed on a free spot.
    void SpawnCollectableReward();
    // Pays a weighted reward for a tapped object; returns what it paid.
    Reward CollectRandomReward(const engine::Transform& start);
    // Pays one normal chest without touching the count.
    void CollectChestReward(const engine::Transform& start);

    [[nodiscard]] int SpawnedRewards() const { return spawnedRewards; }

    std::vector<WeightedObject<int>> rewards;

private:
    void Pay(Reward reward, const engine::Transform& start);

    int spawnedRewards = 0;
    std::vector<engine::Ref<CollectableSpot>> spots;
    rx::SerialDisposable m_nextSpawn;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
