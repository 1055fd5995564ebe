/*
 * Looks up the skeleton animation once in Awake and restarts it on track 0 at each enable, keeping
 * its own name and loop setting.
 */
#include "world/components/RestartSkeletonAnimOnEnable.h"

#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {

void RestartSkeletonAnimOnEnable::Awake() {
    m_animation = gameObject().GetComponent<engine::SkeletonAnimation>();
}

void RestartSkeletonAnimOnEnable::OnEnable() {
    engine::SkeletonAnimation* animation = m_animation.Get();
    // Without a component or an animation name there is nothing to restart.
    if (animation == nullptr || animation->animationName.empty()) return;
    animation->state().SetAnimation(0, animation->animationName, animation->loop);
}

}  // namespace delve
