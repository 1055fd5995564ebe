#pragma once
// Plays its object's skeleton animation from the start every time the object is shown.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class SkeletonAnimation;
}  // namespace delve::engine

namespace delve {

class RestartSkeletonAnimOnEnable : public engine::Behaviour {
public:
    RestartSkeletonAnimOnEnable() = default;
    RestartSkeletonAnimOnEnable(const RestartSkeletonAnimOnEnable& other)
        : engine::Behaviour(other) {}

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::SkeletonAnimation> m_animation;
};

}  // namespace delve
