/*
 * Merges perk, gear-boost and gear-set bonuses into one observable value per generic kind.
 * Construction fills the entries with origins, so reads before PostInit already give neutral
 * values. PostInit collects the streams of the runners that exist and passes them to Combine,
 * whose subscriptions write each new result into the entries. Readers see these through the
 * read-only views or Current.
 */
#include "economy/bonuses/CumulativeBonusRunner.h"

#include <utility>

#include "economy/bonuses/BonusTypeHelper.h"
#include "economy/gear/GearBoostRunner.h"
#include "economy/gear/GearSetCollectionRunner.h"
#include "economy/perks/PerkMilestoneRunner.h"

namespace delve {
namespace {

using Entries = std::array<rx::ReactiveProperty<BigDouble>, CumulativeBonusRunner::kCount>;

BonusTypeEnum Kind(int i) {
    return static_cast<BonusTypeEnum>(i);
}

Entries MakeEntries() {
    Entries entries;
    for (int i = 0; i < CumulativeBonusRunner::kCount; ++i) {
        entries[i] = rx::ReactiveProperty<BigDouble>(
            BigDouble(static_cast<double>(BonusTypeHelper::GetOrigin(Kind(i)))));
    }
    return entries;
}

std::array<rx::ReadOnlyReactiveProperty<BigDouble>, CumulativeBonusRunner::kCount> Views(
    const Entries& entries) {
    std::array<rx::ReadOnlyReactiveProperty<BigDouble>, CumulativeBonusRunner::kCount> views;
    for (int i = 0; i < CumulativeBonusRunner::kCount; ++i) views[i] = entries[i].AsReadOnly();
    return views;
}

}  // namespace

CumulativeBonusRunner::Sources CumulativeBonusRunner::Sources::Origins() {
    Sources sources;
    for (int i = 0; i < kCount; ++i) {
        const float origin = BonusTypeHelper::GetOrigin(Kind(i));
        sources.perks[i] =
            rx::Observable<BigDouble>::Return(BigDouble(static_cast<double>(origin)));
        sources.gearBoosts[i] = BonusTypeHelper::CreateOrigin(Kind(i));
        sources.gearSets[i] = BonusTypeHelper::CreateOrigin(Kind(i));
    }
    return sources;
}

CumulativeBonusRunner::CumulativeBonusRunner() : CumulativeBonusRunner(MakeEntries()) {}

// Members initialise in declaration order, and BonusMult is declared before m_bonusMult, so the
// views are taken before entries is moved from. Swapping the declarations would build the views
// from moved-from properties.
CumulativeBonusRunner::CumulativeBonusRunner(Entries entries)
    : BonusMult(Views(entries)), m_bonusMult(std::move(entries)) {}

BigDouble CumulativeBonusRunner::Current(BonusTypeEnum kind) {
    const int i = static_cast<int>(kind);
    CumulativeBonusRunner* runner = Instance();
    // The range check comes before the array access, since a kind may lie outside the generic
    // ones.
    if (runner == nullptr || i < 0 || i >= kCount) {
        return BigDouble(static_cast<double>(BonusTypeHelper::GetOrigin(kind)));
    }
    return runner->BonusMult[i].Value();
}

void CumulativeBonusRunner::PostInit() {
    // Starting from origins matters because CombineLatest waits for every input: a source that
    // never published would hold back the other two. Runners are looked up only here, so they must
    // exist before this call.
    Sources sources = Sources::Origins();
    if (PerkMilestoneRunner* perks = PerkMilestoneRunner::Instance()) {
        for (int i = 0; i < kCount; ++i) sources.perks[i] = perks->BonusMult[i];
    }
    if (GearBoostRunner* boosts = GearBoostRunner::Instance()) {
        for (int i = 0; i < kCount; ++i) sources.gearBoosts[i] = boosts->BonusMult[i];
    }
    if (GearSetCollectionRunner* sets = GearSetCollectionRunner::Instance()) {
        for (int i = 0; i < kCount; ++i) sources.gearSets[i] = sets->BonusMult[i];
    }
    Combine(sources);
}

void CumulativeBonusRunner::Combine(const Sources& sources) {
    for (int i = 0; i < kCount; ++i) {
        // The lambdas below capture f by reference, which holds because it names a static function
        // object that outlives the subscriptions.
        const BonusTypeHelper::BigDoubleFunction& f =
            BonusTypeHelper::CreateBigDoubleFunction(Kind(i));
        // The perk part comes first because it is the big number the float bonuses apply to. For a
        // multiplier kind, perk 3, boost 1.5 and set 1.2 give 4.5, then 5.4.
        auto perkAndBoost =
            rx::CombineLatest(sources.perks[i], sources.gearBoosts[i],
                              [&f](const BigDouble& perk, float boost) { return f(perk, boost); });
        auto combined =
            rx::CombineLatest(perkAndBoost, sources.gearSets[i],
                              [&f](const BigDouble& x, float set) { return f(x, set); });
        rx::ReactiveProperty<BigDouble> entry = m_bonusMult[i];
        // The lambda captures a copy of the property that writes to the same entry, and mutable
        // lets it call the setter. A time kind with parts 0, 2 and -5 sums to -3 and is stored as
        // 0.
        m_subscriptions.Add(combined.Subscribe([entry](const BigDouble& y) mutable {
            entry.Value(y < BigDouble::ZERO ? BigDouble::ZERO : y);
        }));
    }
}

}  // namespace delve
