#pragma once
// One hero's live damage: the damage of a main-hero tap or of a companion hit, the product of
// the base damage of its level and every damage bonus of the game, recomputed when any input
// changes and read as a stored value on every tap. It also rolls critical taps and paces
// companion hits by the real time between them, so a companion never does more than its damage
// per real second. A bonus whose runner is not in the scene counts as 1.

#include <string>

#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/tables/world/HeroConfig.h"

namespace delve {

class HeroRunner;

class HeroDamageRunner {
public:
    explicit HeroDamageRunner(int hero);
    HeroDamageRunner(const HeroDamageRunner&) = delete;
    HeroDamageRunner& operator=(const HeroDamageRunner&) = delete;

    int HeroIndex = 0;
    rx::ReadOnlyReactiveProperty<BigDouble> Damage;
    rx::ReadOnlyReactiveProperty<BigDouble> DPS;
    rx::ReadOnlyReactiveProperty<BigDouble> TierDamageMult;
    rx::ReadOnlyReactiveProperty<std::string> TierDamageString;
    rx::ReadOnlyReactiveProperty<std::string> TierDamageNextUpgrade;
    rx::ReactiveProperty<bool> CriticalTap{false};

    // InitialDamage x DamageMultiplier^(level - 1); 0 while the hero is not found.
    [[nodiscard]] BigDouble GetDamage(int level) const;
    // One tap of the main hero: its damage, critical or not.
    void EvaluateDamageAndCritical(BigDouble& damage, bool& critical);
    // Rolls a critical tap and publishes it on CriticalTap (also a repeat).
    bool IsNextCriticalTap();
    // One companion hit: the damage times the real seconds since the last hit, at most 1.
    BigDouble RequestHeroDamage();
    // The hit clock starts again (the creature entered the scene).
    void SceneEnterHappened();

private:
    HeroRunner* m_heroRunner = nullptr;
    HeroConfig m_heroConfig;
    float m_damageTimeStamp = 0.0f;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
