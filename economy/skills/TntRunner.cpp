/*
 * Drops a block when the skill switches on and sends out its damage when the fuse has burnt. The
 * constructor links the damage stream to hero 0, PostInit listens to the skill, TriggerTnt makes
 * the block and starts Explosion as a routine on the BindingManager, and Explosion waits out the
 * fuse, shows the blast and emits on TntTriggered. The block passes from TriggerTnt to Explosion
 * through the TntBlock field.
 */
#include "economy/skills/TntRunner.h"

#include "core/binding/PropertyManager.h"
#include "core/registries/BindingManager.h"
#include "core/settings/GameSettings.h"
#include "core/ui/components/DisableAfter.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "platform/rx/Pair.h"

namespace delve {

namespace {

// The camera rig's position: the object of the rig's animator is the rig.
engine::Vector3 RigPosition(const BindingManager& binding) {
    if (const engine::Animator* rig = binding.CameraAnimator.Get())
        return rig->gameObject().transform().position();
    // Without a rig the drop is measured from the world origin.
    return engine::Vector3::zero();
}

}  // namespace

TntRunner::TntRunner() {
    SkillCollectionRunner* skills = SkillCollectionRunner::Instance();
    Skill = skills != nullptr ? &skills->GetOrCreateSkillRunner(SkillsEnum::TNT) : nullptr;
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    HeroDamageRunner* hero = team != nullptr ? team->GetOrCreateHeroDamageRunner(0) : nullptr;
    rx::Observable<BigDouble> damage = hero != nullptr
                                           ? rx::Observable<BigDouble>(hero->Damage)
                                           : rx::Observable<BigDouble>::Return(BigDouble::ZERO);
    const BigDouble factor(static_cast<double>(GameSettings::Instance().TntDamageMultiplier));
    TntCurrentDamage = damage.Select([factor](const BigDouble& d) { return d * factor; })
                           .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(TntCurrentDamage.AsDisposable());
}

void TntRunner::PostInit() {
    if (Skill == nullptr) return;
    // Pairwise gives nothing until a second value arrives, so the state at subscription just
    // serves as the first Previous. False then true drops a block; true then true or true then
    // false does not.
    m_subscriptions.Add(rx::Observable<bool>(Skill->Active)
                            .Pairwise()
                            .Where([](const rx::Pair<bool>& p) { return !p.Previous && p.Current; })
                            .Subscribe([this](const rx::Pair<bool>&) { TriggerTnt(); }));
}

void TntRunner::TriggerTnt() {
    BindingManager* binding = BindingManager::Instance();
    if (binding == nullptr || !binding->TntBlockTemplate.valid()) {
        io::Log::Warning("The TNT skill has no TNT block to drop in this scene");
        return;
    }
    engine::Random& random = engine::Random::Current();
    const auto x = static_cast<float>(random.Range(-1, 2));
    const auto z = static_cast<float>(random.Range(-1, 2));
    const engine::Vector3 at = RigPosition(*binding) + engine::Vector3(0.0f, kDropHeight, 0.0f) +
                               engine::Vector3(x, 0.0f, z);
    // Made with its screen bindings where the scene binds screens.
    PropertyManager* properties = PropertyManager::Instance();
    engine::GameObject* block =
        properties != nullptr
            ? properties->Instantiate(binding->TntBlockTemplate, at, engine::Quaternion::identity(),
                                      nullptr)
            : engine::Resources::Current().Instantiate(binding->TntBlockTemplate, at,
                                                       engine::Quaternion::identity());
    if (block == nullptr) return;
    TntBlock = *block;
    const DisableAfter* fuse = block->GetComponent<DisableAfter>();
    // A fuse of 0 or less counts as unset and burns for kDefaultFuseSeconds, so the wait is above
    // zero in either case.
    const float seconds =
        fuse != nullptr && fuse->GetSeconds() > 0.0f ? fuse->GetSeconds() : kDefaultFuseSeconds;
    // The shared pointer turns into the weak one of the routine's parameter, so a burning fuse
    // does not keep the runner alive.
    binding->StartRoutine(
        Explosion(std::static_pointer_cast<TntRunner>(shared_from_this()), seconds));
    if (engine::GameObject* strips = binding->BiomeContainer.Get()) block->SetParent(strips, true);
}

// Static, with its arguments by value: the coroutine outlives the call that starts it, and a this
// pointer could dangle across its waits.
engine::Routine TntRunner::Explosion(std::weak_ptr<TntRunner> weak, float fuse) {
    co_await engine::WaitForSeconds(fuse);
    auto self = weak.lock();
    if (!self) co_return;
    const BindingManager* binding = BindingManager::Instance();
    const engine::GameObject* block = self->TntBlock.Get();
    // Held as a Ref rather than a raw pointer, because the object may be gone before the second
    // wait ends.
    engine::Ref<engine::GameObject> explosion;
    if (binding != nullptr && block != nullptr && binding->TntExplosionTemplate.valid()) {
        if (engine::GameObject* made = engine::Resources::Current().Instantiate(
                binding->TntExplosionTemplate, block->transform().position(),
                engine::Quaternion::identity()))
            explosion = *made;
    }
    // The damage is read now and not at the drop, so a rise of the hero's damage during the fuse
    // counts. It goes out even when no explosion object could be made.
    self->TntTriggered.OnNext(self->TntCurrentDamage.Value());
    // Lets go of the runner before the second wait, which needs just the local explosion.
    self.reset();
    co_await engine::WaitForSeconds(kExplosionSeconds);
    if (engine::GameObject* gone = explosion.Get()) engine::Object::Destroy(gone);
}

}  // namespace delve
