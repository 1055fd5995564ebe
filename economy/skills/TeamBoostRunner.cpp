/*
 * Turns the skill's active flag into a damage factor through two chained streams built once in the
 * constructor: Active follows the skill, and DamageMult is mapped from Active.
 */
#include "economy/skills/TeamBoostRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/settings/GameSettings.h"
#include "economy/skills/SkillCollectionRunner.h"

namespace delve {

DELVE_PROPERTY_CLASS(TeamBoostRunner, Active, DamageMult);

TeamBoostRunner::TeamBoostRunner() {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    SkillCollectionRunner* skills = SkillCollectionRunner::Instance();
    Skill = skills != nullptr ? &skills->GetOrCreateSkillRunner(SkillsEnum::TeamBoost) : nullptr;
    // Without a skill collection Active stays false and DamageMult stays 1.
    rx::Observable<bool> active = Skill != nullptr ? rx::Observable<bool>(Skill->Active)
                                                   : rx::Observable<bool>::Return(false);
    Active = active.ToReadOnlyReactiveProperty();
    m_subscriptions.Add(Active.AsDisposable());
    // Copied into the lambda, so the multiplier is fixed for this runner's life: with 2, the
    // factor goes 1, 2, 1 as the skill starts and ends.
    const float boost = GameSettings::Instance().TeamBoostMultiplier;
    DamageMult =
        Active.Select([boost](bool on) { return on ? boost : 1.0f; }).ToReadOnlyReactiveProperty();
    m_subscriptions.Add(DamageMult.AsDisposable());
}

}  // namespace delve
