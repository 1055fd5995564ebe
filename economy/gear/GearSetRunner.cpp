/*
 * Gathers the gears of one set and reduces their levels to a lowest and a highest value that
 * follow each level change. The gears are picked once, in the constructor, so GearCollectionRunner
 * must exist by then. The bonus text is also fixed at construction.
 */
#include "economy/gear/GearSetRunner.h"

#include <algorithm>

#include "core/binding/PropertyClassRegistry.h"
#include "economy/bonuses/BonusTypeHelper.h"
#include "economy/gear/GearCollectionRunner.h"
#include "state/tables/Economies.h"

namespace delve {

GearSetRunner::GearSetRunner(int set) : SetIndex(set) {
    if (GearCollectionRunner* collection = GearCollectionRunner::Instance()) {
        for (GearRunner* gear : collection->Gears()) {
            if (gear->SetIndex() == set) GearRunners.push_back(gear);
        }
    }
    std::vector<rx::Observable<int>> levels;
    for (GearRunner* gear : GearRunners) levels.push_back(gear->Level);
    // Both reductions below start from this one combination of all the levels in the set.
    auto latest = rx::CombineLatest(std::move(levels));
    MaxAllLevel = latest
                      .Select([](const std::vector<int>& all) {
                          // No gear, no complete set.
                          if (all.empty()) return 0;
                          // The lowest level tells whether the set is complete: 4, 0, 2 gives 0,
                          // and crafting the middle gear raises it to 1. The empty check above is
                          // needed because min_element would return the end iterator, which must
                          // not be dereferenced.
                          return *std::min_element(all.begin(), all.end());
                      })
                      .DistinctUntilChanged()
                      .ToReadOnlyReactiveProperty();
    MaxAnyLevel = latest
                      .Select([](const std::vector<int>& all) {
                          // Starting at 0 covers a set without gears, so no separate empty check
                          // is needed.
                          int highest = 0;
                          for (int level : all) highest = std::max(highest, level);
                          return highest;
                      })
                      .DistinctUntilChanged()
                      .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(MaxAllLevel.AsDisposable());
    m_subscriptions.Add(MaxAnyLevel.AsDisposable());
    const auto& rows = Economies::Instance().GearSets();
    // A set index beyond the table is accepted: the runner still works, and SetBoostText is left
    // as it was initialised.
    if (set >= 0 && rows && static_cast<std::size_t>(set) < rows->size()) {
        const GearSet& row = (*rows)[static_cast<std::size_t>(set)];
        SetBoostText = BonusTypeHelper::GetAttributeText(row.Bonus.BonusType, row.Bonus.Amount);
    }
}

}  // namespace delve

namespace delve {
// The registration runs as the initializer of a static, before any call from here is needed; the
// bool exists just to hold its result.
[[maybe_unused]] static const bool kGearSetRunnerFields =
    PropertyClassRegistry::Instance()
        .Register<GearSetRunner>("GearSetRunner")
        .Field("MaxAllLevel", &GearSetRunner::MaxAllLevel)
        .Field("MaxAnyLevel", &GearSetRunner::MaxAnyLevel)
        .Field("SetBoostText",
               [](const GearSetRunner& set) {
                   // The text is a plain member that does not change with the levels, so it is
                   // wrapped in a property to be registered beside the reactive fields.
                   return rx::ReadOnlyReactiveProperty<std::string>(set.SetBoostText);
               })
        .Done();
}  // namespace delve
