#pragma once
// The 25 combined bonus multipliers that every damage, cost, drop, duration and conversion rule
// reads: for each generic bonus kind, the perk part (PerkMilestoneRunner) combined with the
// gear-boost part and then the gear-set part, time kinds by adding from 0, all others by
// multiplying from 1, never below 0. Entries start at their origins and take their combined
// values in PostInit, then follow every change of any source.
//
// A source whose runner does not exist in the scene counts as the origin of each kind.

#include <array>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/enums/BonusTypeEnum.h"

namespace delve {

class CumulativeBonusRunner : public Singleton<CumulativeBonusRunner> {
public:
    static constexpr int kCount = static_cast<int>(BonusTypeEnum::NumGenericBonuses);

    // The three sources of one kind each, indexed by generic kind.
    struct Sources {
        std::array<rx::Observable<BigDouble>, kCount> perks;
        std::array<rx::Observable<float>, kCount> gearBoosts;
        std::array<rx::Observable<float>, kCount> gearSets;
        // Every source at the origin of its kind.
        static Sources Origins();
    };

    CumulativeBonusRunner();

    // Entry i is the combined bonus of generic kind i.
    const std::array<rx::ReadOnlyReactiveProperty<BigDouble>, kCount> BonusMult;

    // The combined bonus of a generic kind in the current scene, or its origin when no runner
    // exists (or the kind is not generic).
    [[nodiscard]] static BigDouble Current(BonusTypeEnum kind);

    // Wires the combinations over the sources of the scene.
    void PostInit();
    // Wires the combinations over the given sources.
    void Combine(const Sources& sources);

private:
    CumulativeBonusRunner(std::array<rx::ReactiveProperty<BigDouble>, kCount> entries);

    std::array<rx::ReactiveProperty<BigDouble>, kCount> m_bonusMult;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
