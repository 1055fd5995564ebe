/*
 * Links the tap boost skill to the main hero's damage: the constructor builds both streams once
 * from the skill runner and hero 0, and InstantiateDynamite hands out pooled sticks placed beside
 * a block. A missing collection or team leaves constant streams in their place, so readers of
 * Active and DynamiteCurrentDamage need no null test, while readers of Skill do.
 */
#include "economy/skills/TapBoostRunner.h"

#include "core/helpers/EntityPoolManager.h"
#include "core/registries/BindingManager.h"
#include "core/settings/GameSettings.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace delve {

TapBoostRunner::TapBoostRunner() {
    SkillCollectionRunner* skills = SkillCollectionRunner::Instance();
    Skill = skills != nullptr ? &skills->GetOrCreateSkillRunner(SkillsEnum::TapBoost) : nullptr;
    rx::Observable<bool> active = Skill != nullptr ? rx::Observable<bool>(Skill->Active)
                                                   : rx::Observable<bool>::Return(false);
    Active = active.ToReadOnlyReactiveProperty();
    // Handed to m_subscriptions so that the link to the skill can be ended together with the
    // damage link below.
    m_subscriptions.Add(Active.AsDisposable());
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    HeroDamageRunner* hero = team != nullptr ? team->GetOrCreateHeroDamageRunner(0) : nullptr;
    rx::Observable<BigDouble> damage = hero != nullptr
                                           ? rx::Observable<BigDouble>(hero->Damage)
                                           : rx::Observable<BigDouble>::Return(BigDouble::ZERO);
    // Read once and copied into the lambda, so a later change of the setting does not reach the
    // stream. With a factor of 5, a hero damage of 20 gives 100.
    const BigDouble factor(
        static_cast<double>(GameSettings::Instance().TapBoostDynamiteDamageMultiplier));
    DynamiteCurrentDamage = damage.Select([factor](const BigDouble& d) { return d * factor; })
                                .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(DynamiteCurrentDamage.AsDisposable());
}

engine::GameObject* TapBoostRunner::InstantiateDynamite(const engine::Vector3& position) {
    const BindingManager* binding = BindingManager::Instance();
    EntityPoolManager* pools = EntityPoolManager::Instance();
    if (binding == nullptr || pools == nullptr || !binding->DynamiteTemplate.valid())
        return nullptr;
    engine::GameObject& stick = pools->GetOrCreateObject(binding->DynamiteTemplate);
    // The pool hands it back active, its fuse lit: it is placed before the physics pass.
    stick.transform().SetPosition(position +
                                  engine::Vector3(kDropOffsetX, kDropOffsetY, kDropOffsetZ));
    return &stick;
}

}  // namespace delve
