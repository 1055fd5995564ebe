/*
 * Runs a creature's states on its skeleton and turns the skeleton's callbacks into state changes.
 * A requested state becomes current in Step, which runs the old state's Exit, starts the new
 * animation, then runs the new state's Enter and, in the same call, its Step. Completions come in
 * through a listener that serves the main and the overlay track separately; on the main track they
 * also move a queued state to m_nextState for the following Step. The overlay has its own state
 * index and leaves the main state alone.
 */
#include "world/creatures/AnimationStateMachine.h"

#include <algorithm>

#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/random/Random.h"
#include "platform/io/Log.h"

namespace delve {

AnimationStateMachine::AnimationStateMachine(int size, engine::SkeletonAnimation& animation)
    : m_states(static_cast<std::size_t>(std::max(0, size))), m_animation(animation) {
    engine::AnimationState& state = animation.state();
    // Both listeners capture this, which is why the destructor has to take them off again.
    m_completeListener = state.AddCompleteListener([this](engine::TrackEntry& entry) {
        if (entry.trackIndex() == kMainTrack)
            OnAnimComplete(entry);
        else
            OnOverrideAnimComplete(entry);
    });
    // The track is not looked at, so an event fired by an overlay animation also reaches the
    // AnimEvent of the current main state.
    m_eventListener = state.AddEventListener(
        [this](engine::TrackEntry&, const std::string& name) { OnAnimEvent(name); });
    // With no default mix, animations cut over at once; PlayAnim then gives each main track the
    // mix its state asks for.
    state.defaultMix = 0.0f;
}

AnimationStateMachine::~AnimationStateMachine() {
    // The skeleton may be destroyed before the machine; the Ref then yields null and there is
    // nothing left to unsubscribe from.
    if (engine::SkeletonAnimation* animation = m_animation.Get()) {
        animation->state().RemoveListener(m_completeListener);
        animation->state().RemoveListener(m_eventListener);
    }
}

engine::Skeleton* AnimationStateMachine::Skeleton() const {
    engine::SkeletonAnimation* animation = m_animation.Get();
    return animation != nullptr ? &animation->skeleton() : nullptr;
}

AnimState* AnimationStateMachine::StateAt(int index) {
    // The "no state" value -1 also ends here as nullptr, so callers test the pointer and not the
    // index.
    if (index < 0 || static_cast<std::size_t>(index) >= m_states.size()) return nullptr;
    return m_states[static_cast<std::size_t>(index)].get();
}

void AnimationStateMachine::Add(AnimState state) {
    if (state.Index < 0 || static_cast<std::size_t>(state.Index) >= m_states.size()) {
        io::Log::Error("An animation state " + std::to_string(state.Index) +
                       " outside the machine's " + std::to_string(m_states.size()) +
                       " slots is dropped");
        return;
    }
    const auto slot = static_cast<std::size_t>(state.Index);
    m_states[slot] = std::make_unique<AnimState>(std::move(state));
}

void AnimationStateMachine::Step() {
    // The current state starts as -1, so the first Step enters m_nextState whatever it is. Later,
    // asking for the state that is already current changes nothing: its Enter does not run again
    // and its animation goes on.
    if (m_currentState == -1 || m_currentState != m_nextState) ChangeState(m_nextState);
    if (AnimState* state = StateAt(m_currentState); state != nullptr && state->Step) state->Step();
}

void AnimationStateMachine::ChangeState(int index) {
    // Exit runs while m_currentState still names the old state. The new animation starts before
    // Enter, so an Enter callback already finds the new track in CurrentTrack.
    if (AnimState* previous = StateAt(m_currentState); previous != nullptr && previous->Exit)
        previous->Exit();
    m_currentState = index;
    PlayAnim();
    if (AnimState* state = StateAt(m_currentState); state != nullptr && state->Enter)
        state->Enter();
}

void AnimationStateMachine::PlayAnim() {
    AnimState* state = StateAt(m_currentState);
    engine::SkeletonAnimation* animation = m_animation.Get();
    // A state without animation names still becomes current; the main track just keeps playing
    // what it had.
    if (state == nullptr || animation == nullptr || state->AnimationNames.empty()) return;
    engine::Random& random = engine::Random::Current();
    const int pick = random.Range(0, static_cast<int>(state->AnimationNames.size()));
    m_currentTrack = animation->state().SetAnimation(
        kMainTrack, state->AnimationNames[static_cast<std::size_t>(pick)], state->Looping);
    m_currentTrack->timeScale = random.Range(state->Speed.Min, state->Speed.Max);
    m_currentTrack->mixDuration = state->MixDuration;
}

void AnimationStateMachine::PlayOnOverride(AnimState& state, int animIndex) {
    engine::SkeletonAnimation* animation = m_animation.Get();
    if (animation == nullptr || animIndex < 0 ||
        static_cast<std::size_t>(animIndex) >= state.AnimationNames.size())
        return;
    // Remembered so that a later completion on the overlay track can be matched to its state.
    m_overrideState = state.Index;
    m_overrideTrack = animation->state().SetAnimation(
        kOverrideTrack, state.AnimationNames[static_cast<std::size_t>(animIndex)], state.Looping);
    m_overrideTrack->timeScale = engine::Random::Current().Range(state.Speed.Min, state.Speed.Max);
}

void AnimationStateMachine::PlayOverrideAnim(int index) {
    AnimState* state = StateAt(index);
    if (state == nullptr || state->AnimationNames.empty()) return;
    PlayOnOverride(
        *state, engine::Random::Current().Range(0, static_cast<int>(state->AnimationNames.size())));
}

void AnimationStateMachine::PlayOverrideAnimOrdered(int index, int animIndex) {
    if (AnimState* state = StateAt(index)) PlayOnOverride(*state, animIndex);
}

bool AnimationStateMachine::Names(const AnimState& state, const std::string& name) {
    return std::find(state.AnimationNames.begin(), state.AnimationNames.end(), name) !=
           state.AnimationNames.end();
}

void AnimationStateMachine::OnAnimComplete(engine::TrackEntry& entry) {
    AnimState* state = StateAt(m_currentState);
    // A completion whose animation the current state does not list is not reported to it, though
    // it still releases a queued state below.
    if (state != nullptr && state->AnimComplete && Names(*state, entry.animationName()))
        state->AnimComplete();
    // Looked at after the callback on purpose: a state queued by AnimComplete is taken over at
    // once, while a SetNextState made there has already cleared the queue and wins.
    if (QueueState != -1) {
        m_nextState = QueueState;
        QueueState = -1;
        return;
    }
    // The callback may have switched state; a loop replays the state current now.
    state = StateAt(m_currentState);
    // Replaying, instead of letting the track loop by itself, draws a new animation and a new
    // speed for every round.
    if (state != nullptr && state->Looping) PlayAnim();
}

void AnimationStateMachine::OnOverrideAnimComplete(engine::TrackEntry& entry) {
    // Once an overlay has ended, further completions on its track, such as that of the empty
    // animation, belong to no state.
    if (m_overrideState < 0) return;
    AnimState* state = StateAt(m_overrideState);
    if (state == nullptr) return;
    if (state->AnimComplete && Names(*state, entry.animationName())) state->AnimComplete();
    // A looping overlay stays until another replaces it and, unlike the main track, is not drawn
    // anew each round.
    if (!state->Looping) {
        if (engine::SkeletonAnimation* animation = m_animation.Get())
            m_overrideTrack = animation->state().SetEmptyAnimation(kOverrideTrack, 0.0f);
        m_overrideState = -1;
    }
}

void AnimationStateMachine::OnAnimEvent(const std::string& name) {
    if (AnimState* state = StateAt(m_currentState); state != nullptr && state->AnimEvent)
        state->AnimEvent(name);
}

}  // namespace delve
