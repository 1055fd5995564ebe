#pragma once
// All gear sets of the main scene: how many are shown at the player's lifetime chunk (in table
// order, stopping at the first set whose unlock chunk lies above it), the next unlock chunk, and
// per generic bonus kind the product (time kinds: the sum) of the bonuses of the complete sets.

#include <array>
#include <memory>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "economy/gear/GearSetRunner.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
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

    // Creates the missing runners up to the index, in index order.
    GearSetRunner& GetOrCreateGearSetRunner(int set);

    // The position of the first "gear_set" row whose unlock chunk is above the chunk, or the
    // number of rows.
    [[nodiscard]] static int GetMaxSetsToShow(int chunk);
    // The unlock chunk of that row, or -1 when every set is shown.
    [[nodiscard]] static int GetNextSetUnlockAt(int chunk);
    [[nodiscard]] static bool IsAllSetsUnlocked(int chunk);

private:
    std::vector<std::unique_ptr<GearSetRunner>> m_gearSetRunners;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
