#pragma once
// A skeleton-animated figure on a GameObject: the skeleton (bones, skin, flip) and its animation
// state, advanced every Animation phase by the frame's game time, so events and completions come
// at their clip times in game time. When the component wakes and an animation name is set, that
// animation starts on track 0 with the loop flag. Also used for skeletons drawn inside the
// interface.
//
// Bone positions in the scene come through the object's transform: skeleton x and y with z = 0.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/animation/AnimationDriver.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/animation/Skeleton.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve::engine {

class SkeletonAnimation : public Behaviour, public Animated {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data,
                               std::string animationName = "", bool loop = false);
    // A copy has the data, the start animation, the flip and the skin; nothing plays yet and it
    // has no listeners.
    SkeletonAnimation(const SkeletonAnimation& other);

    // The animation started on track 0 when the component wakes.
    std::string animationName;
    bool loop = false;

    [[nodiscard]] Skeleton& skeleton() { return m_skeleton; }
    [[nodiscard]] const Skeleton& skeleton() const { return m_skeleton; }
    [[nodiscard]] AnimationState& state() { return *m_state; }
    [[nodiscard]] const AnimationState& state() const { return *m_state; }

    // The bone's place in the scene; the object's position for a bone it does not have.
    [[nodiscard]] Vector3 BoneWorldPosition(std::string_view bone) const;
    [[nodiscard]] Vector3 BoneWorldPosition(const Bone& bone) const;

    void AnimationStep(float dt, float unscaledDt) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Skeleton m_skeleton;
    std::unique_ptr<AnimationState> m_state;
};

}  // namespace delve::engine
