/*
 * Copies a hero's values into a card's own properties at construction, then derives Requirement
 * from the copied tier and Progress from that, so the order of the lines matters. Animate works on
 * these copies alone; the real feeding is HeroRunner's.
 */
#include "economy/heroes/HeroEvolveRunner.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/binding/PropertyClassRegistry.h"
#include "core/settings/SettingDivisor.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/heroes/HeroRunner.h"

namespace delve {

DELVE_PROPERTY_CLASS(HeroEvolveRunner, LocalizedName, LocalizedNameDesc, Tier, Berries,
                     UnusedBerries, TierUpAvailable, Requirement, Progress);

HeroEvolveRunner::HeroEvolveRunner(HeroRunner& hero) {
    LocalizedName.Value(hero.LocalizedName.Value());
    LocalizedNameDesc.Value(hero.LocalizedNameDesc.Value());
    Tier.Value(hero.Tier.Value());
    Berries.Value(hero.Berries.Value());
    UnusedBerries.Value(hero.UnusedBerries.Value());
    TierUpAvailable.Value(hero.TierUpAvailable.Value());
    // A requirement below 1 (a bad "tiers" row) is taken as 1 rather than divided by.
    Requirement.Value(
        SettingDivisor::Of(EconomyHelpers::Current().GetTierBerryDeltaReq(Tier.Value()),
                           "The berry requirement of tier " + std::to_string(Tier.Value())));
    Progress.Value(static_cast<float>(Berries.Value()) / static_cast<float>(Requirement.Value()));
}

void HeroEvolveRunner::Animate() {
    // Summed in 64 bits because two large ints could overflow, then cut to INT_MAX before the cast
    // back.
    const std::int64_t total = static_cast<std::int64_t>(Berries.Value()) + UnusedBerries.Value();
    Berries.Value(static_cast<int>(std::min<std::int64_t>(total, INT_MAX)));
    UnusedBerries.Value(0);
    // With 5 berries fed, 30 unfed and a requirement of 20, Berries becomes 35, and 35 / 20 = 1.75
    // is cut to a full bar of 1.
    Progress.Value(std::min(
        1.0f, static_cast<float>(Berries.Value()) / static_cast<float>(Requirement.Value())));
}

}  // namespace delve
