#include "economy/gear/GearSetCollectionRunner.h"

#include <stdexcept>
#include <string>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "economy/bonuses/BonusTypeHelper.h"
#include "economy/gear/GearRunner.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"

namespace delve {
namespace {

const std::vector<GearSet>& Rows() {
    static const std::vector<GearSet> none;
    const auto& rows = Economies::Instance().GearSets();
    return rows ? *rows : none;
}

}  // namespace

GearSetCollectionRunner::GearSetCollectionRunner() {
    for (int t = 0; t < kCount; ++t) {
        const auto kind = static_cast<BonusTypeEnum>(t);
        const float identity = BonusTypeHelper::GetOrigin(kind);
        std::vector<rx::Observable<float>> values;
        for (const GearSet& row : Rows()) {
            if (row.Bonus.BonusType != kind) continue;
            const float amount = row.Bonus.Amount;
            values.push_back(GetOrCreateGearSetRunner(row.SetIndex)
                                 .MaxAllLevel.Select([amount, identity](int lowest) {
                                     return lowest > 0 ? amount : identity;
                                 }));
        }
        BonusMult[t] = BonusTypeHelper::CreateCombine(kind, values)
                           .DistinctUntilChanged()
                           .ToReadOnlyReactiveProperty();
        m_subscriptions.Add(BonusMult[t].AsDisposable());
    }
    PlayerData& data = PlayerData::Instance();
    MaxSetsToShow = data.LifetimeChunk.Select([](int chunk) { return GetMaxSetsToShow(chunk); })
                        .DistinctUntilChanged()
                        .ToReadOnlyReactiveProperty();
    NextSetUnlockAt = data.LifetimeChunk.Select([](int chunk) { return GetNextSetUnlockAt(chunk); })
                          .DistinctUntilChanged()
                          .ToReadOnlyReactiveProperty();
    AllSetsUnlocked = data.LifetimeChunk.Select([](int chunk) { return IsAllSetsUnlocked(chunk); })
                          .DistinctUntilChanged()
                          .ToReadOnlyReactiveProperty();
    AllAvailableGearsUnlocked =
        rx::CombineLatest(data.LifetimeGears, MaxSetsToShow,
                          [](std::int32_t crafted, int shown) {
                              return static_cast<std::int64_t>(crafted) >=
                                     static_cast<std::int64_t>(GearRunner::GearsPerSet) * shown;
                          })
            .DistinctUntilChanged()
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(MaxSetsToShow.AsDisposable());
    m_subscriptions.Add(NextSetUnlockAt.AsDisposable());
    m_subscriptions.Add(AllSetsUnlocked.AsDisposable());
    m_subscriptions.Add(AllAvailableGearsUnlocked.AsDisposable());
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

GearSetRunner& GearSetCollectionRunner::GetOrCreateGearSetRunner(int set) {
    if (set < 0) throw std::out_of_range("No gear set has the index " + std::to_string(set));
    while (m_gearSetRunners.size() <= static_cast<std::size_t>(set)) {
        m_gearSetRunners.push_back(
            std::make_unique<GearSetRunner>(static_cast<int>(m_gearSetRunners.size())));
    }
    return *m_gearSetRunners[static_cast<std::size_t>(set)];
}

int GearSetCollectionRunner::GetMaxSetsToShow(int chunk) {
    const std::vector<GearSet>& rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].ChunkUnlockLevel > chunk) return static_cast<int>(i);
    }
    return static_cast<int>(rows.size());
}

int GearSetCollectionRunner::GetNextSetUnlockAt(int chunk) {
    const std::vector<GearSet>& rows = Rows();
    const auto shown = static_cast<std::size_t>(GetMaxSetsToShow(chunk));
    return shown < rows.size() ? rows[shown].ChunkUnlockLevel : -1;
}

bool GearSetCollectionRunner::IsAllSetsUnlocked(int chunk) {
    return GetMaxSetsToShow(chunk) == static_cast<int>(Rows().size());
}

}  // namespace delve

namespace delve {
DELVE_PROPERTY_CLASS(GearSetCollectionRunner, MaxSetsToShow, NextSetUnlockAt, AllSetsUnlocked,
                     AllAvailableGearsUnlocked);
}  // namespace delve
