/*
 * Sorts the boosts of every gear by bonus kind and keeps one combined live value per kind. The
 * gears are read once from the gear collection, which therefore has to exist before this runner is
 * constructed for any gear to count.
 */
#include "economy/gear/GearBoostRunner.h"

#include <vector>

#include "economy/bonuses/BonusTypeHelper.h"
#include "economy/gear/GearCollectionRunner.h"

namespace delve {

GearBoostRunner::GearBoostRunner() {
    GearCollectionRunner* collection = GearCollectionRunner::Instance();
    std::vector<GearRunner*> gears;
    if (collection != nullptr) gears = collection->Gears();
    for (int t = 0; t < kCount; ++t) {
        const auto kind = static_cast<BonusTypeEnum>(t);
        std::vector<rx::Observable<float>> first;
        std::vector<rx::Observable<float>> second;
        for (GearRunner* gear : gears) {
            // The two checks are independent, so a gear whose boosts share a kind feeds both
            // lists.
            if (gear->Config.Boost1.Mult.BonusType == kind) first.push_back(gear->Boost1Amount);
            if (gear->Config.Boost2.Mult.BonusType == kind) second.push_back(gear->Boost2Amount);
        }
        BonusMult[t] = BonusTypeHelper::CreateCombineStacking(kind, first, second)
                           .DistinctUntilChanged()
                           .ToReadOnlyReactiveProperty();
        m_subscriptions.Add(BonusMult[t].AsDisposable());
    }
}

}  // namespace delve
