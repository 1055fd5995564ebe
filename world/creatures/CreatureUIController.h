#pragma once
// A companion drawn inside a screen (its info and evolution popups): the same skeleton as on the
// playfield, idling on track 0 with its tier's pose on track 1, and the evolution sequence from
// the previous tier's pose through the transition to the new one.

#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/CompositeDisposable.h"

namespace delve::engine {
class SkeletonAnimation;
}

namespace delve {

class CreatureUIController : public engine::Behaviour {
public:
    CreatureUIController() = default;
    CreatureUIController(engine::SkeletonAnimation* graphic, int heroIndex)
        : m_graphic(graphic), m_heroIndex(heroIndex) {}
    CreatureUIController(const CreatureUIController& other)
        : Behaviour(other), m_graphic(other.m_graphic), m_heroIndex(other.m_heroIndex) {}

    void SetAnimations(int tier);
    // Started by the evolve popup one frame after it is shown; the tier has already risen.
    engine::Routine EvolutionAnimations();

    engine::Ref<engine::SkeletonAnimation> m_graphic;
    int m_heroIndex = 0;

protected:
    void Start() override;
    void OnDestroy() override { m_subscriptions.Dispose(); }

private:
    [[nodiscard]] int Tier() const;
    void Pose(const std::string& name);

    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
