#pragma once
// All gear sets of the main scene: how many are shown at the player's lifetime chunk (in table
// order, stopping at the first set whose unlock chunk lies above it), the next unlock chunk, and
// per generic bonus kind the product (time kinds: the sum) of the bonuses of the complete sets.
// When more sets come into view it shows the popup of the new sets and publishes their gears;
// it also picks random gears of given sets for the gear bundle offer.

#include <array>
#include <memory>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "economy/gear/GearSetRunner.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "state/enums/BonusTypeEnum.h"

namespace delve {

class GearSetCollectionRunner : public Singleton<GearSetCollectionRunner> {
public:
    static constexpr int kCount = static_cast<int>(BonusTypeEnum::NumGenericBonuses);

    GearSetCollectionRunner();

    std::array<rx::ReadOnlyReactiveProperty<float>, kCount> BonusMult;
    rx::ReadOnlyReactiveProperty<int> MaxSetsToShow;
    rx::ReadOnlyReactiveProperty<int> NextSetUnlockAt;
    rx::ReadOnlyReactiveProperty<bool> AllSetsUnlocked;
    rx::ReadOnlyReactiveProperty<bool> AllAvailableGearsUnlocked;
    // The gear indexes of the sets shown last; no value before the first rise while playing.
    rx::ReadOnlyReactiveProperty<std::vector<int>> SetUnlocked;

    // Creates the missing runners up to the index, in index order.
    GearSetRunner& GetOrCreateGearSetRunner(int set);

    // The position of the first "gear_set" row whose unlock chunk is above the chunk, or the
    // number of rows.
    [[nodiscard]] static int GetMaxSetsToShow(int chunk);
    // The unlock chunk of that row, or -1 when every set is shown.
    [[nodiscard]] static int GetNextSetUnlockAt(int chunk);
    [[nodiscard]] static bool IsAllSetsUnlocked(int chunk);
    // The gears, in index order, of the sets shown at the chunk but not at chunk - 1.
    [[nodiscard]] std::vector<int> GetUnlockedGears(int chunk);
    // An uncrafted gear of the sets, each with the same chance; nullptr when there is none.
    [[nodiscard]] static GearRunner* GetRandomUnlockableGear(
        const std::vector<GearSetRunner*>& sets);
    // One of the highest-levelled gears of the sets below their maximum level; nullptr when
    // every gear is at its maximum.
    [[nodiscard]] static GearRunner* GetRandomHighestGear(const std::vector<GearSetRunner*>& sets);
    // Raises the gear's level by one at no cost.
    void DebugGiveGear(int gear);

private:
    // The gears of the sets from `from` (inclusive) to `to` (exclusive), in index order.
    [[nodiscard]] std::vector<int> GearsOfSets(int from, int to);
    void ShowNewSets(int previous, int current);

    std::vector<std::unique_ptr<GearSetRunner>> m_gearSetRunners;
    rx::Subject<std::vector<int>> m_setUnlocked;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
