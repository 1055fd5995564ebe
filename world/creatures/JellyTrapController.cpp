/*
 * Counts the taps on the jelly cube and frees the hero's creature through CreatureCollectionRunner
 * once enough are made. OnSwipe leads either to HitFeedback or to Break, and both draw their
 * particles through Particle, which limits them with a frame number shared by all cubes. The end
 * of a boss battle reaches the same UnFreeze without passing through Break, so it plays no effects
 * and leaves the tap count alone.
 */
#include "world/creatures/JellyTrapController.h"

#include <cmath>
#include <stdexcept>

#include "core/helpers/EntityPoolManager.h"
#include "core/registries/BindingManager.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"
#include "sound/events/AudioEventAction.h"
#include "world/creatures/AbstractCreatureController.h"
#include "world/creatures/CreatureCollectionRunner.h"
#include "world/feedback/FeedbackSwitches.h"

namespace delve {

void JellyTrapController::Awake() {
    m_animator = GetComponent<engine::Animator>();
    // The collider's width rounded to the nearest whole number, so 1.6 becomes 2; without a box
    // collider the size stays 1.
    if (const auto* box = GetComponent<engine::BoxCollider>())
        m_approximateSize = static_cast<std::int32_t>(std::lround(box->size.x));
}

void JellyTrapController::OnEnable() {
    // With the stamp at zero, TimeSinceLastSwipe returns the whole time since startup, so a cube
    // just enabled reads as long untouched.
    m_timeLastSwipe = 0.0f;
}

void JellyTrapController::Start() {
    if (CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance()) {
        creatures->BossBattleActive
            .Subscribe([this](bool active) {
                if (!active) UnFreeze();
            })
            .AddTo(m_subscriptions);
    }
}

void JellyTrapController::OnDestroy() {
    m_subscriptions.Dispose();
}

void JellyTrapController::OnSwipe() {
    // Stamped before the runner is told, so TimeSinceLastSwipe already counts from this tap during
    // BlockSwipe.
    m_timeLastSwipe = engine::Time::realtimeSinceStartup();
    if (CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance())
        creatures->BlockSwipe(*this);
    swipesMade += 1;
    // With the default of 15, taps 1 to 14 give feedback and the 15th breaks the cube. If a battle
    // ended after 10 taps, the next capture needs only 5 more.
    if (swipesMade < swipesToUnfreeze) {
        HitFeedback();
    } else {
        Break();
    }
}

void JellyTrapController::HitFeedback() {
    if (m_animator != nullptr) m_animator->SetTrigger("GetHit");
    if (!HitAudioClip.empty())
        AudioController::QueueEvent(AudioEvent(HitAudioClip, AUDIOEVENTACTION::Play));
    // The detail setting holds back only the particle; the animation and the sound play at any
    // level.
    if (FeedbackSwitches::GraphicsDetail() >= 1) {
        engine::Vector3 forward = engine::Vector3(0.0f, 0.0f, 1.0f);
        if (const engine::Camera* camera = engine::Camera::main())
            forward = camera->transform().forward();
        // The negative factor moves the particle from the centre towards the camera, in front of
        // the jelly: a cube of size 2 shifts it by 1.76 units.
        Particle(m_hitParticleTemplate,
                 Position() + forward * (static_cast<float>(m_approximateSize) * -0.88f));
    }
}

void JellyTrapController::Break() {
    if (FeedbackSwitches::GraphicsDetail() > 0) Particle(m_breakParticleTemplate, Position());
    if (!DestroyAudioClip.empty())
        AudioController::QueueEvent(AudioEvent(DestroyAudioClip, AUDIOEVENTACTION::Play));
    UnFreeze();
    // Only a real break starts the count afresh; without this the next capture would break on its
    // first tap.
    swipesMade = 0;
}

void JellyTrapController::UnFreeze() {
    if (CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance())
        if (AbstractCreatureController* creature = creatures->GetOrCreateCreature(m_heroIndex))
            creature->UnFreeze();
}

void JellyTrapController::Particle(const std::string& path, const engine::Vector3& pos) {
    // The frame number is static, so two cubes hit in the same frame show one particle between
    // them.
    if (path.empty() || sm_lastParticleFrame == engine::Time::frameCount()) return;
    EntityPoolManager* pools = EntityPoolManager::Instance();
    if (pools == nullptr) return;
    // Noted before the pool is asked, so a template that fails also uses up this frame's particle.
    sm_lastParticleFrame = engine::Time::frameCount();
    try {
        engine::GameObject& particle = pools->GetOrCreateObject(path);
        particle.transform().SetPositionAndRotation(pos, transform().rotation());
        if (const BindingManager* binding = BindingManager::Instance())
            if (engine::GameObject* container = binding->BlockContainer.Get())
                particle.SetParent(container, true);
    } catch (const std::invalid_argument&) {
        // A particle template the scene does not have: no particle.
    }
}

engine::Vector3 JellyTrapController::Position() const {
    return transform().position();
}

bool JellyTrapController::IsActive() const {
    return gameObject().activeSelf();
}

float JellyTrapController::TimeSinceLastSwipe() const {
    return engine::Time::realtimeSinceStartup() - m_timeLastSwipe;
}

}  // namespace delve
