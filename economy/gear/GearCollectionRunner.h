#pragma once
// The registry of the gear runners of the main scene, by gear index, and the totals over all
// gears: whether any gear can be levelled now, whether none could be after a prestige, and the
// sum of all levels (whose highest value is kept in the player record). Every gear of the
// table gets its runner, and so its saved record, when the registry is made.

#include <memory>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/balance/CraftingRequirement.h"
#include "economy/common/SceneSubscriptions.h"
#include "economy/gear/GearRunner.h"
#include "economy/gear/GearViewRunner.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "world/drops/BlockResourceRunner.h"

namespace delve {

class GearCollectionRunner : public Singleton<GearCollectionRunner> {
public:
    GearCollectionRunner();

    rx::ReadOnlyReactiveProperty<bool> GearUpgradeAvailable;
    rx::ReadOnlyReactiveProperty<bool> NoUpgradeAvailableAfterPrestige;
    rx::ReadOnlyReactiveProperty<int> GearLevels;

    // Creates the missing runners up to the index, in index order.
    GearRunner& GetOrCreateGearRunner(int gear);
    // The same for the gears' view runners, made on first request by screens.
    GearViewRunner& GetOrCreateGearViewRunner(int gear);
    // The display texts of a material (Grass 0 to Relics 6), made on first request in type order.
    BlockResourceRunner& GetOrCreateBlockResourceRunner(BlockType type);
    // One runner per "gears" row, in index order.
    [[nodiscard]] std::vector<GearRunner*> Gears();
    [[nodiscard]] static int GearCount();

    // The seven banked amounts as one requirement, on every change of any of them.
    [[nodiscard]] static rx::Observable<CraftingRequirement> CreateBlocksObservable();
    // The same over the after-prestige previews.
    [[nodiscard]] static rx::Observable<CraftingRequirement> CreateAfterPrestigeBlocksObservable();

private:
    std::vector<std::unique_ptr<GearRunner>> m_gearRunners;
    std::vector<std::unique_ptr<GearViewRunner>> m_gearViewRunners;
    std::vector<std::unique_ptr<BlockResourceRunner>> m_blockResourceRunners;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
