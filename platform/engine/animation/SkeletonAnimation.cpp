/*
 * Ties a skeleton and its animation state to a scene component. Waking queues the start animation,
 * enabling registers with the current AnimationDriver, and the step then advances the state until
 * disabling removes it. Bone lookups go through the object's transform at the time of the call.
 */
#include "platform/engine/animation/SkeletonAnimation.h"

#include "platform/engine/animation/SkeletonData.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::engine {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data,
                                     std::string animationName_, bool loop_)
    : animationName(std::move(animationName_)),
      loop(loop_),
      m_skeleton(data),
      m_state(std::make_unique<AnimationState>(data)) {}

// The skeleton is copied whole, but the animation state is built anew from the same data, so that
// the two components never share tracks. Settings of the state that a copy should keep have to be
// carried over by hand, as the two below are.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Behaviour(other),
      Animated(other),
      animationName(other.animationName),
      loop(other.loop),
      m_skeleton(other.m_skeleton),
      m_state(std::make_unique<AnimationState>(other.m_state->data())) {
    m_state->defaultMix = other.m_state->defaultMix;
    m_state->timeScale = other.m_state->timeScale;
}

void SkeletonAnimation::Awake() {
    if (!animationName.empty()) m_state->SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::OnEnable() {
    if (AnimationDriver* d = AnimationDriver::Current()) d->Add(*this, *this);
}

void SkeletonAnimation::OnDisable() {
    if (AnimationDriver* d = AnimationDriver::Current()) d->Remove(*this);
}

void SkeletonAnimation::AnimationStep(float dt, float /*unscaledDt*/) {
    m_state->Update(dt);
}

Vector3 SkeletonAnimation::BoneWorldPosition(std::string_view bone) const {
    const Bone* b = m_skeleton.FindBone(bone);
    return b ? BoneWorldPosition(*b) : transform().position();
}

// The flip is already in worldX, so it must not be applied again here.
Vector3 SkeletonAnimation::BoneWorldPosition(const Bone& bone) const {
    return transform().TransformPoint({bone.worldX, bone.worldY, 0.0f});
}

}  // namespace delve::engine
