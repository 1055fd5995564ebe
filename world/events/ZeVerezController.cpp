/*
 * Runs the villain's animations as a small state machine: SetState plays a state's clip and chains
 * its follower from the table when the clip completes. Battle results and falling hit points
 * arrive through subscriptions, shots and taps through direct calls. Start finds the components
 * and sets the flag that lets later enables subscribe again and replay the entry.
 */
#include "world/events/ZeVerezController.h"

#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/scene/GameObject.h"
#include "world/boss/BossBattleRunner.h"
#include "world/boss/BossBlockController.h"

namespace delve {

namespace {

struct StateShape {
    bool loop;
    float mix;
    int next;  // the state that follows its completion, or -1
};

// Indexed by state number, in step with kAnimations. Row 3, for example, plays once, blends in
// over 0.5 and then goes to state 1.
constexpr StateShape kStates[ZeVerezController::kStateCount] = {
    {false, 0.0f, 1}, {true, 0.5f, -1}, {false, 0.5f, -1}, {false, 0.5f, 1}, {false, 0.0f, -1},
};

}  // namespace

void ZeVerezController::Start() {
    m_animation = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    bbc = gameObject().GetComponentInParent<BossBlockController>(true);
    initedOnce = true;
    Subscribe();
    SetState(0);
}

void ZeVerezController::OnEnable() {
    if (!initedOnce) return;
    Subscribe();
    SetState(0);
}

void ZeVerezController::OnDestroy() {
    m_subscriptions.Dispose();
}

void ZeVerezController::Subscribe() {
    m_subscriptions.Clear();
    // Forgets the old sample, so hit points from before this subscription can't cause a flinch.
    m_lastHitSample.reset();
    BossBattleRunner* boss = BossBattleRunner::Instance();
    if (boss == nullptr) return;
    // Skip(1) passes over the result already held, which would otherwise send him to the exit at
    // once.
    boss->BossBattleResult.Skip(1).Subscribe([this](bool) { SetState(2); }).AddTo(m_subscriptions);
    boss->BossCurrentHP.ThrottleFirst(kHitSampleSeconds)
        .Subscribe([this](const BigDouble& hp) {
            if (m_lastHitSample && hp < *m_lastHitSample) SetState(kHitState);
            m_lastHitSample = hp;
        })
        .AddTo(m_subscriptions);
}

void ZeVerezController::OnSwipe() {
    if (bbc != nullptr) bbc->SwipeEntered();
}

void ZeVerezController::SetState(int state) {
    if (state < 0 || state >= kStateCount) return;
    // The hit effect leaves m_state alone, so the clip running beneath it can still chain to its
    // follower.
    if (state != kHitState) m_state = state;
    if (m_animation == nullptr) return;
    const StateShape& shape = kStates[state];
    m_animation->skeleton().SetFlipX(false);
    const int track = state == kHitState ? kOverlayTrack : 0;
    auto entry = m_animation->state().SetAnimation(track, kAnimations[state], shape.loop);
    if (!entry) return;
    entry->timeScale = engine::Random::Current().Range(0.9f, 1.1f);
    if (state != kHitState) entry->mixDuration = shape.mix;
    if (shape.next >= 0) {
        const int next = shape.next;
        entry->onComplete = [this, next, state](engine::TrackEntry&) {
            // A clip overtaken by another state must not chain: if the exit interrupts a shot,
            // m_state is 2, not 3, and idle stays away.
            if (m_state == state) SetState(next);
        };
    }
}

}  // namespace delve
