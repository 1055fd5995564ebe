/*
 * Creates the runners of gears, gear views and materials on demand and owns them from then on. The
 * constructor makes a runner for every gear row, folds their streams into three totals, records
 * the level peak and registers itself for binding. The two static block streams deliver the banked
 * or the previewed amounts as one requirement.
 */
#include "economy/gear/GearCollectionRunner.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "economy/gear/AfterPrestigeFundCollector.h"
#include "platform/engine/math/Saturating.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"

namespace delve {
namespace {

// Stream order is material order: the first stream fills Resources[0]. The double bound in the
// loop ignores surplus streams and leaves entries without a stream at their default.
rx::Observable<CraftingRequirement> Requirement(std::vector<rx::Observable<std::int64_t>> cells) {
    return rx::CombineLatest(std::move(cells)).Select([](const std::vector<std::int64_t>& amounts) {
        CraftingRequirement req;
        for (std::size_t t = 0; t < amounts.size() && t < req.Resources.size(); ++t) {
            req.Resources[t] = amounts[t];
        }
        return req;
    });
}

}  // namespace

GearCollectionRunner::GearCollectionRunner() {
    // Each seed is the neutral value of its fold, so a table without gears gives false for an
    // available upgrade, true for none after a prestige, and a level sum of 0.
    rx::Observable<bool> any = rx::Observable<bool>::Return(false);
    rx::Observable<bool> none = rx::Observable<bool>::Return(true);
    rx::Observable<int> levels = rx::Observable<int>::Return(0);
    for (GearRunner* gear : Gears()) {
        any = rx::CombineLatest(any, gear->UpgradeAvailable, [](bool a, bool b) { return a || b; });
        // One gear with an upgrade makes its link false, and every later link keeps it false.
        none = rx::CombineLatest(none, gear->UpgradeAfterPrestigeAvailable,
                                 [](bool a, bool b) { return a && !b; });
        levels = rx::CombineLatest(levels, gear->Level,
                                   [](int a, int b) { return engine::SaturatingAdd(a, b); });
    }
    // A change in one gear recomputes the chain, but a total is published only when its result
    // differs: a second gear becoming upgradable leaves the value at true.
    GearUpgradeAvailable = any.DistinctUntilChanged().ToReadOnlyReactiveProperty();
    NoUpgradeAvailableAfterPrestige = none.DistinctUntilChanged().ToReadOnlyReactiveProperty();
    GearLevels = levels.DistinctUntilChanged().ToReadOnlyReactiveProperty();
    m_subscriptions.Add(GearUpgradeAvailable.AsDisposable());
    m_subscriptions.Add(NoUpgradeAvailableAfterPrestige.AsDisposable());
    m_subscriptions.Add(GearLevels.AsDisposable());
    // The highest level sum ever seen; a save with fewer levels never lowers it.
    m_subscriptions.Add(GearLevels.Subscribe([](int sum) {
        auto& lifetime = PlayerData::Instance().LifetimeGearLevels;
        if (sum > lifetime.Value()) lifetime.Value(sum);
    }));
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

GearRunner& GearCollectionRunner::GetOrCreateGearRunner(int gear) {
    if (gear < 0) throw std::out_of_range("No gear has the index " + std::to_string(gear));
    // Fills gaps on the way: with two runners present, index 4 adds 2, 3 and 4, so position and
    // gear index agree. The runners are held by pointer, so references handed out earlier stay
    // valid while the vector grows.
    while (m_gearRunners.size() <= static_cast<std::size_t>(gear)) {
        m_gearRunners.push_back(
            std::make_unique<GearRunner>(static_cast<int>(m_gearRunners.size())));
    }
    return *m_gearRunners[static_cast<std::size_t>(gear)];
}

GearViewRunner& GearCollectionRunner::GetOrCreateGearViewRunner(int gear) {
    if (gear < 0) throw std::out_of_range("No gear has the index " + std::to_string(gear));
    while (m_gearViewRunners.size() <= static_cast<std::size_t>(gear)) {
        m_gearViewRunners.push_back(
            std::make_unique<GearViewRunner>(static_cast<int>(m_gearViewRunners.size())));
    }
    return *m_gearViewRunners[static_cast<std::size_t>(gear)];
}

std::vector<GearRunner*> GearCollectionRunner::Gears() {
    std::vector<GearRunner*> gears;
    const int count = GearCount();
    for (int i = 0; i < count; ++i) gears.push_back(&GetOrCreateGearRunner(i));
    return gears;
}

int GearCollectionRunner::GearCount() {
    const auto& rows = Economies::Instance().Gears();
    // A table that is not there counts as having no gears.
    return rows ? static_cast<int>(rows->size()) : 0;
}

rx::Observable<CraftingRequirement> GearCollectionRunner::CreateBlocksObservable() {
    std::vector<rx::Observable<std::int64_t>> cells;
    auto& banked = PlayerData::Instance().BlocksCollected;
    for (int t = 0; t < CraftingRequirement::kCount; ++t) {
        if (static_cast<std::size_t>(t) < banked.size()) {
            cells.push_back(banked[static_cast<std::size_t>(t)]);
        } else {
            // CombineLatest waits for a value from each source, so a missing cell needs a constant
            // 0 or the requirement would not be published.
            cells.push_back(rx::Observable<std::int64_t>::Return(0));
        }
    }
    return Requirement(std::move(cells));
}

rx::Observable<CraftingRequirement> GearCollectionRunner::CreateAfterPrestigeBlocksObservable() {
    AfterPrestigeFundCollector* collector = AfterPrestigeFundCollector::Instance();
    // Without the preview collector the currently banked amounts are used, which leaves the
    // backpack out.
    if (collector == nullptr) return CreateBlocksObservable();
    return collector->BlocksAfterPrestige;
}

}  // namespace delve

namespace delve {
DELVE_PROPERTY_CLASS(GearCollectionRunner, GearUpgradeAvailable, NoUpgradeAvailableAfterPrestige,
                     GearLevels);
BlockResourceRunner& GearCollectionRunner::GetOrCreateBlockResourceRunner(BlockType type) {
    // Types out of range are clamped rather than rejected, unlike the gear indexes above: -1 gives
    // the runner of type 0, 9 gives that of Relics.
    const int wanted = std::clamp(static_cast<int>(type), 0, static_cast<int>(BlockType::Relics));
    while (static_cast<int>(m_blockResourceRunners.size()) <= wanted) {
        m_blockResourceRunners.push_back(std::make_unique<BlockResourceRunner>(
            static_cast<BlockType>(m_blockResourceRunners.size())));
    }
    return *m_blockResourceRunners[static_cast<std::size_t>(wanted)];
}

}  // namespace delve
