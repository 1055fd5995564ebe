#pragma once
// The small state engine of the creatures: the current state plays on the skeleton's main track
// (0), an optional overlay state on track 1. States switch only inside Step, to NextState; a
// state may queue its successor (QueueState), taken over when the current main animation loop
// completes. Completions and events of the skeleton run the states' callbacks, which record the
// next or queued state for the next Step.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/scene/Ref.h"
#include "world/creatures/AnimState.h"

namespace delve::engine {
class Skeleton;
class SkeletonAnimation;
}  // namespace delve::engine

namespace delve {

class AnimationStateMachine {
public:
    static constexpr int kMainTrack = 0;
    static constexpr int kOverrideTrack = 1;

    AnimationStateMachine(int size, engine::SkeletonAnimation& animation);
    ~AnimationStateMachine();
    AnimationStateMachine(const AnimationStateMachine&) = delete;
    AnimationStateMachine& operator=(const AnimationStateMachine&) = delete;

    // Stores the state at its index (replacing an earlier one); an index outside the machine's
    // size is logged and dropped.
    void Add(AnimState state);
    void Step();
    void ChangeState(int index);
    void PlayAnim();
    void PlayOverrideAnim(int index);
    void PlayOverrideAnimOrdered(int index, int animIndex);

    [[nodiscard]] int NextState() const { return m_nextState; }
    // Also cancels a queued state.
    void SetNextState(int state) {
        m_nextState = state;
        QueueState = -1;
    }
    [[nodiscard]] int CurrentState() const { return m_currentState; }
    [[nodiscard]] int OverrideState() const { return m_overrideState; }
    [[nodiscard]] const std::shared_ptr<engine::TrackEntry>& CurrentTrack() const {
        return m_currentTrack;
    }
    [[nodiscard]] const std::shared_ptr<engine::TrackEntry>& OverrideTrack() const {
        return m_overrideTrack;
    }
    // nullptr once the skeleton's component is gone.
    [[nodiscard]] engine::Skeleton* Skeleton() const;

    int QueueState = -1;

private:
    [[nodiscard]] AnimState* StateAt(int index);
    void OnAnimComplete(engine::TrackEntry& entry);
    void OnOverrideAnimComplete(engine::TrackEntry& entry);
    void OnAnimEvent(const std::string& name);
    void PlayOnOverride(AnimState& state, int animIndex);
    static bool Names(const AnimState& state, const std::string& name);

    int m_nextState = 0;
    int m_currentState = -1;
    int m_overrideState = -1;
    std::shared_ptr<engine::TrackEntry> m_currentTrack;
    std::shared_ptr<engine::TrackEntry> m_overrideTrack;
    std::vector<std::unique_ptr<AnimState>> m_states;
    engine::Ref<engine::SkeletonAnimation> m_animation;
    engine::AnimationState::ListenerId m_completeListener = 0;
    engine::AnimationState::ListenerId m_eventListener = 0;
};

}  // namespace delve
