/*
 * Turns the sum of all gear levels into steps towards the next milestone, and puts a bronze chest
 * into the player record for each milestone crossed. The constructor derives the display values
 * from the level sum and the record's chest cells; PostInit starts the payout. CollectGearChests
 * hands the stored chests to the wallet and empties the cells, which brings the displayed count
 * back to 0.
 */
#include "economy/gear/GearMilestoneRunner.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/registries/BindingManager.h"
#include "core/settings/GameSettings.h"
#include "core/settings/SettingDivisor.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/math/Saturating.h"
#include "state/record/PlayerData.h"
#include "world/flyins/SlerpTarget.h"

namespace delve {
namespace {

// Positions in the record's GearChestsToCollect; milestones fill only the bronze one.
constexpr std::size_t kBronzeChest = 1;
constexpr std::size_t kSilverChest = 2;
constexpr std::size_t kGoldChest = 3;

rx::Observable<int> LevelSum() {
    if (GearCollectionRunner* gears = GearCollectionRunner::Instance()) return gears->GearLevels;
    return rx::Observable<int>::Return(0);
}

}  // namespace

GearMilestoneRunner::GearMilestoneRunner() {
    const int count = MilestoneCount();
    // With a count of 10, a sum of 23 gives 3. Adding the count before the second remainder keeps
    // a negative sum in range too: -3 gives 7.
    Gears = LevelSum()
                .Select([count](int sum) { return ((sum % count) + count) % count; })
                .DistinctUntilChanged()
                .ToReadOnlyReactiveProperty();
    // 3 of 10 gives 0.3. The remainder stays below the count, so the bar does not reach 1 but
    // drops to 0 at a milestone.
    Progress = Gears
                   .Select([count](int gears) {
                       return static_cast<float>(gears) / static_cast<float>(count);
                   })
                   .ToReadOnlyReactiveProperty();
    ProgressText = Gears
                       .Select([count](int gears) {
                           return std::to_string(gears) + "/" + std::to_string(count);
                       })
                       .ToReadOnlyReactiveProperty();
    std::vector<rx::Observable<std::int32_t>> counters;
    for (const auto& cell : PlayerData::Instance().GearChestsToCollect) counters.push_back(cell);
    GearChests = rx::CombineLatest(std::move(counters))
                     .Select([](const std::vector<std::int32_t>& amounts) {
                         std::int32_t total = 0;
                         for (std::int32_t n : amounts) total = engine::SaturatingAdd(total, n);
                         return total;
                     })
                     .ToReadOnlyReactiveProperty();
    GearChestsToCollect =
        GearChests.Select([](std::int32_t n) { return n > 0; }).ToReadOnlyReactiveProperty();
    m_subscriptions.Add(Gears.AsDisposable());
    m_subscriptions.Add(Progress.AsDisposable());
    m_subscriptions.Add(ProgressText.AsDisposable());
    m_subscriptions.Add(GearChests.AsDisposable());
    m_subscriptions.Add(GearChestsToCollect.AsDisposable());
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

int GearMilestoneRunner::MilestoneCount() {
    // The result is a divisor in both the constructor and PostInit. Each reads it once and keeps
    // it in its lambdas, so a later change of the setting does not reach them.
    return SettingDivisor::Of(GameSettings::Instance().GearMilestoneCount,
                              "The setting GearMilestoneCount");
}

void GearMilestoneRunner::PostInit() {
    const int count = MilestoneCount();
    // Every multiple of the count that a rise passes or lands on is one milestone, so a grant
    // of several levels at once earns each milestone it crosses.
    m_subscriptions.Add(LevelSum().DistinctUntilChanged().Pairwise().Subscribe(
        [this, count](const rx::Pair<int>& p) {
            // With a count of 10, a rise from 9 to 31 gives 3 - 0 = 3 chests. Pairwise needs two
            // values, so the first sum seen is only the baseline and earns nothing.
            const int reached = p.Current / count - p.Previous / count;
            if (p.Current <= p.Previous || reached <= 0) return;
            auto& box = PlayerData::Instance().GearChestsToCollect;
            // A record without a bronze cell earns nothing and triggers no animation.
            if (box.size() <= kBronzeChest) return;
            box[kBronzeChest].Value(engine::SaturatingAdd(box[kBronzeChest].Value(), reached));
            AnimationTriggered.Value(true);
        }));
}

std::int32_t GearMilestoneRunner::CollectGearChests(const engine::Vector3& start) {
    FundRunner* wallet = FundRunner::Instance();
    auto& box = PlayerData::Instance().GearChestsToCollect;
    std::int32_t total = 0;
    for (std::size_t i = 0; i < box.size(); ++i) {
        const std::int32_t n = box[i].Value();
        if (wallet != nullptr) {
            if (i == kGoldChest) wallet->AddGoldChests(n, "gearChests");
            if (i == kSilverChest) wallet->AddSilverChests(n, "gearChests");
            if (i == kBronzeChest) wallet->AddNormalChests(n, "gearChests");
        }
        // The amount was read into n before this, and emptying the cell means a second call does
        // not hand over the same chests again.
        box[i].Value(0);
        total = engine::SaturatingAdd(total, n);
    }
    if (const BindingManager* registry = BindingManager::Instance()) {
        if (SlerpTarget* counter = registry->UIChestsTarget.Get()) {
            // One flight starts for each chest collected. They are display only: without a target
            // they are skipped and the total is still returned.
            for (std::int32_t i = 0; i < total; ++i) counter->SlerpFromHud(start);
        }
    }
    return total;
}

}  // namespace delve

namespace delve {
DELVE_PROPERTY_CLASS(GearMilestoneRunner, Gears, Progress, ProgressText, GearChestsToCollect,
                     AnimationTriggered);
}  // namespace delve
