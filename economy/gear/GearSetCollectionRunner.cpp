/*
 * Combines the set bonuses by kind and follows the lifetime chunk to decide how many sets are in
 * view. The constructor creates the set runners its bonus rows need, derives the chunk properties,
 * and then watches the shown count for rises. A rise goes through ShowNewSets, which opens the
 * popup and publishes the new gears through SetUnlocked. GearCollectionRunner has to exist before
 * the set runners are created, because they collect their gears once, in their constructor. The
 * random pickers are static and work just on the sets passed in.
 */
#include "economy/gear/GearSetCollectionRunner.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "economy/bonuses/BonusTypeHelper.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearRunner.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/random/Random.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"

namespace delve {
namespace {

// A missing table reads as an empty one, so the callers need no null check: no set is shown, the
// next unlock is -1 and all sets count as unlocked. The empty vector is static because a reference
// to it is returned.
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
            // Rows of the same kind each add one input to that kind's combination.
            if (row.Bonus.BonusType != kind) continue;
            const float amount = row.Bonus.Amount;
            values.push_back(GetOrCreateGearSetRunner(row.SetIndex)
                                 .MaxAllLevel.Select([amount, identity](int lowest) {
                                     // A set counts as complete once its lowest gear level is
                                     // above 0. Until then it contributes the identity, which
                                     // leaves the combined value unchanged, so levels 5, 3, 0 give
                                     // no bonus and 5, 3, 1 give the full amount.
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
    // Compares the lifetime crafting count with three gears per shown set: with 4 sets in view it
    // turns true at 12. The product is taken in 64 bits so that it cannot overflow int.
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
    SetUnlocked = m_setUnlocked.ToReadOnlyReactiveProperty(rx::PublishMode::EveryValue);
    m_subscriptions.Add(SetUnlocked.AsDisposable());
    // The count at creation only starts the pairs: a save already past an unlock shows nothing.
    m_subscriptions.Add(MaxSetsToShow.Pairwise().Subscribe([this](const rx::Pair<int>& p) {
        // A shown count that falls is ignored. A rise from 2 to 5 announces the sets 2, 3 and 4 in
        // one call.
        if (p.Current > p.Previous) ShowNewSets(p.Previous, p.Current);
    }));
    // Comes last, so the properties are already assigned when the object is handed over as a root
    // context.
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

// A runner's position in the vector equals its set index, which is why gaps are filled: asking for
// set 4 when two runners exist creates 2, 3 and 4. The vector holds unique_ptrs, so references
// returned earlier stay valid when it grows. A negative index throws, but there is no upper limit
// from the table.
GearSetRunner& GearSetCollectionRunner::GetOrCreateGearSetRunner(int set) {
    if (set < 0) throw std::out_of_range("No gear set has the index " + std::to_string(set));
    while (m_gearSetRunners.size() <= static_cast<std::size_t>(set)) {
        m_gearSetRunners.push_back(
            std::make_unique<GearSetRunner>(static_cast<int>(m_gearSetRunners.size())));
    }
    return *m_gearSetRunners[static_cast<std::size_t>(set)];
}

// With unlock chunks 0, 50 and 120, chunk 49 gives 1, chunk 50 gives 2 and chunk 120 gives 3. A
// row behind a still locked one stays hidden even if its own unlock chunk has been reached.
int GearSetCollectionRunner::GetMaxSetsToShow(int chunk) {
    const std::vector<GearSet>& rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].ChunkUnlockLevel > chunk) return static_cast<int>(i);
    }
    return static_cast<int>(rows.size());
}

// The shown count is also the position of the first hidden row. With unlock chunks 0, 50 and 120,
// chunk 50 shows two sets, so row 2 gives 120.
int GearSetCollectionRunner::GetNextSetUnlockAt(int chunk) {
    const std::vector<GearSet>& rows = Rows();
    const auto shown = static_cast<std::size_t>(GetMaxSetsToShow(chunk));
    return shown < rows.size() ? rows[shown].ChunkUnlockLevel : -1;
}

bool GearSetCollectionRunner::IsAllSetsUnlocked(int chunk) {
    return GetMaxSetsToShow(chunk) == static_cast<int>(Rows().size());
}

// The bounds are compared with each gear's own set index, so row positions in the set table stand
// for set indexes here. Without a gear collection the list is empty.
std::vector<int> GearSetCollectionRunner::GearsOfSets(int from, int to) {
    std::vector<int> gears;
    GearCollectionRunner* collection = GearCollectionRunner::Instance();
    if (collection == nullptr) return gears;
    for (GearRunner* gear : collection->Gears()) {
        if (gear->SetIndex() >= from && gear->SetIndex() < to) gears.push_back(gear->GearIndex);
    }
    return gears;
}

std::vector<int> GearSetCollectionRunner::GetUnlockedGears(int chunk) {
    // The lowest int has no predecessor, and subtracting 1 from it would overflow.
    const int before = chunk > INT_MIN ? GetMaxSetsToShow(chunk - 1) : 0;
    return GearsOfSets(before, MaxSetsToShow.Value());
}

void GearSetCollectionRunner::ShowNewSets(int previous, int current) {
    // The sets between the two counts: the same as those of the last chunk step when the chunk
    // rises one at a time, and every new set when a skip passes several unlocks at once.
    std::vector<int> gears = GearsOfSets(previous, current);
    // A missing registry or hero level parent skips just the popup; the gears are published either
    // way.
    if (BindingManager* registry = BindingManager::Instance()) {
        if (registry->HeroLevelParent) registry->HeroLevelParent->ShowInfo();
    }
    m_setUnlocked.OnNext(std::move(gears));
}

GearRunner* GearSetCollectionRunner::GetRandomUnlockableGear(
    const std::vector<GearSetRunner*>& sets) {
    std::vector<GearRunner*> candidates;
    for (const GearSetRunner* set : sets) {
        if (set == nullptr) continue;
        for (GearRunner* gear : set->GearRunners) {
            if (gear->Level.Value() == GearState::LockedLevel) candidates.push_back(gear);
        }
    }
    // Returns before the draw, which needs at least one candidate to index.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(
        engine::Random::Current().Range(0, static_cast<int>(candidates.size())))];
}

// Works in two passes, because the highest level is known only after all sets have been seen. With
// levels 3, 5, 5 and a fourth gear at its maximum, the maxed one is skipped, the 3 is removed and
// the draw is between the two 5s. If all the remaining gears are uncrafted, one of those is
// returned.
GearRunner* GearSetCollectionRunner::GetRandomHighestGear(const std::vector<GearSetRunner*>& sets) {
    std::vector<GearRunner*> candidates;
    int highest = 0;
    for (const GearSetRunner* set : sets) {
        if (set == nullptr) continue;
        for (GearRunner* gear : set->GearRunners) {
            if (gear->MaxLevelReached.Value()) continue;
            candidates.push_back(gear);
            highest = std::max(highest, gear->Level.Value());
        }
    }
    std::erase_if(candidates,
                  [highest](const GearRunner* g) { return g->Level.Value() < highest; });
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(
        engine::Random::Current().Range(0, static_cast<int>(candidates.size())))];
}

void GearSetCollectionRunner::DebugGiveGear(int gear) {
    GearCollectionRunner* collection = GearCollectionRunner::Instance();
    if (collection == nullptr || gear < 0 || gear >= GearCollectionRunner::GearCount()) return;
    GearRunner& runner = collection->GetOrCreateGearRunner(gear);
    // Does not look at the maximum level, so repeated calls can carry a gear past it. Writing
    // Level also triggers the runner's own reactions, such as the analytics report and the
    // crafting count, and the addition stops at the largest int.
    runner.Level.Value(engine::SaturatingAdd(runner.Level.Value(), 1));
}

}  // namespace delve

namespace delve {
DELVE_PROPERTY_CLASS(GearSetCollectionRunner, MaxSetsToShow, NextSetUnlockAt, AllSetsUnlocked,
                     AllAvailableGearsUnlocked);
}  // namespace delve
