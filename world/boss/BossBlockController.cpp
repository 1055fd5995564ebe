/*
 * Carries the boss block from arming to removal. Init arms it and watches the fight's result;
 * swipes and outside damage then meet in CauseDamage, which passes accepted hits to
 * BossBattleRunner, where the health is kept. A win leads to DestroyBlock and a loss to
 * DestroyFailed after a timer. Both clear m_isInited, so a block taken from the pool again ignores
 * damage until the next Init.
 */
#include "world/boss/BossBlockController.h"

#include "core/binding/PropertyManager.h"
#include "core/helpers/EntityPoolManager.h"
#include "core/registries/BindingManager.h"
#include "core/settings/GameSettings.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"
#include "sound/events/AudioEventAction.h"
#include "world/blocks/BlockHost.h"
#include "world/boss/BossBattleRunner.h"
#include "world/chunks/ChunkRunner.h"
#include "world/drops/BlockSwipeRunner.h"
#include "world/feedback/FeedbackSwitches.h"

namespace delve {

void BossBlockController::Awake() {
    m_animator = GetComponent<engine::Animator>();
}

void BossBlockController::Start() {
    if (m_contextsInstalled) return;
    m_contextsInstalled = true;
    if (PropertyManager* properties = PropertyManager::Instance())
        properties->InstallContexts(gameObject(), nullptr);
}

void BossBlockController::OnEnable() {
    if (ChunkRunner* chunks = ChunkRunner::Instance()) chunks->RegisterBossBlock(*this);
}

// Putting an empty disposable into each holder disposes the one it held, so neither the fight's
// result nor a pending failure timer can act on a block that has already left the field.
void BossBlockController::OnDisable() {
    m_resultWatch.Set(rx::Disposable());
    m_failedTimer.Set(rx::Disposable());
    if (ChunkRunner* chunks = ChunkRunner::Instance()) chunks->UnregisterBossBlock(*this);
}

void BossBlockController::Init() {
    m_isInited = true;
    if (m_animator != nullptr) m_animator->SetTrigger("Init");
    BossBattleRunner* boss = BossBattleRunner::Instance();
    if (boss == nullptr) return;
    // Skip(1) passes over the first value delivered, so only a later result ends this block. The
    // serial holder drops any earlier subscription, so a second Init does not make the block react
    // twice.
    m_resultWatch.Set(boss->BossBattleResult.Skip(1).Subscribe([this](bool won) {
        if (won) {
            DestroyBlock();
            return;
        }
        if (m_animator != nullptr) m_animator->SetTrigger("Failed");
        // Until the timer fires m_isInited stays true, so it is the battle checks in CauseDamage
        // that decide whether a hit still counts.
        m_failedTimer.Set(
            rx::Timer(kFailedSeconds).Subscribe([this](std::int64_t) { DestroyFailed(); }));
    }));
}

void BossBlockController::OnSwipe() {
    if (!m_isInited) return;
    m_timeLastSwipe = engine::Time::realtimeSinceStartup();
    // A boss tap joins the tap ring and may drop dynamite, though it is not counted as a tap.
    if (BlockSwipeRunner* swipes = BlockSwipeRunner::Instance()) swipes->BossSwipe(*this);
    // The base is 1 damage, used as it is when there is no team or no runner for hero 0. With a
    // BossSwipeDamageMult of 2, such a swipe deals 2.
    BigDouble damage(1.0);
    bool critical = false;
    if (HeroTeamRunner* team = HeroTeamRunner::Instance()) {
        if (HeroDamageRunner* hero = team->GetOrCreateHeroDamageRunner(0))
            hero->EvaluateDamageAndCritical(damage, critical);
    }
    damage = damage * BigDouble(static_cast<double>(GameSettings::Instance().BossSwipeDamageMult));
    CauseDamage(damage);
    if (critical) PlayCriticalAnimation();
}

// A missing chunk hub does not block damage, but a missing boss fight does. The negated comparison
// on health turns away zero, negative and NaN values alike.
void BossBlockController::CauseDamage(const BigDouble& damage) {
    if (!m_isInited) return;
    const ChunkRunner* chunks = ChunkRunner::Instance();
    if (chunks != nullptr && !chunks->CanBeHurt()) return;
    BossBattleRunner* boss = BossBattleRunner::Instance();
    if (boss == nullptr || !(boss->BossHealthNormalized.Value() > 0.0f) ||
        !boss->BossBattleActive.Value())
        return;
    if (m_animator != nullptr) m_animator->SetTrigger("Hit");
    boss->CauseDamage(damage);
    SpawnEffect(m_templateDamageParticles);
}

engine::Vector3 BossBlockController::Position() const {
    return transform().position();
}

bool BossBlockController::IsActive() const {
    return gameObject().activeSelf();
}

// Before the first swipe m_timeLastSwipe is 0, so this returns the whole time since startup.
float BossBlockController::TimeSinceLastSwipe() const {
    return engine::Time::realtimeSinceStartup() - m_timeLastSwipe;
}

void BossBlockController::PlayCriticalAnimation() {
    FeedbackSwitches::ShowCriticalText(transform().position());
    if (const BindingManager* binding = BindingManager::Instance()) {
        if (engine::Animator* bar = binding->ChunkProgressBar.Get()) bar->SetTrigger("CriticalHit");
    }
}

// Deactivation comes last: it triggers OnDisable, which disposes the result watch and unregisters
// the block, so blast, sound and particles are sent while the block is still in place.
void BossBlockController::DestroyBlock() {
    const engine::Vector3 at = transform().position();
    if (BlockHost* host = BlockHost::Current()) host->CauseBlastWave(at, kBlastWeight);
    if (!DestroyAudioClip.empty())
        AudioController::QueueEvent(AudioEvent(DestroyAudioClip, AUDIOEVENTACTION::Play));
    m_isInited = false;
    SpawnEffect(m_templateDestroyParticles);
    gameObject().SetActive(false);
}

// A lost boss leaves without blast, sound or particles.
void BossBlockController::DestroyFailed() {
    m_isInited = false;
    gameObject().SetActive(false);
}

void BossBlockController::SpawnEffect(const engine::Prefab& effect) const {
    if (!effect.valid()) return;
    EntityPoolManager* pools = EntityPoolManager::Instance();
    if (pools == nullptr) return;
    engine::GameObject& object = pools->GetOrCreateObject(effect);
    // The effect is placed in world space before it is parented, and the true passed to SetParent
    // keeps that placement. Without a container the effect keeps the parent it came with.
    object.transform().SetPositionAndRotation(transform().position(), transform().rotation());
    if (const BindingManager* binding = BindingManager::Instance()) {
        if (engine::GameObject* container = binding->BlockContainer.Get())
            object.SetParent(container, true);
    }
}

}  // namespace delve
