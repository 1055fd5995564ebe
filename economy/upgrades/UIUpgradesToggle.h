#pragma once
// The three-way switch of the hero screen that sets how many levels a hero's upgrade button buys:
// one, ten or as many as the coins pay for. Each step has a small and a big marker; the chosen
// step's are shown. While the tutorial has not reached its goal StepWhenStopHelping, the switch
// goes back to single levels whenever the screen closes.

#include <cstdint>
#include <string>

#include "economy/upgrades/UpgradeEnum.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class UIUpgradesToggle : public engine::Behaviour {
public:
    UIUpgradesToggle() = default;
    UIUpgradesToggle(const UIUpgradesToggle& other)
        : engine::Behaviour(other),
          m_toggleOne(other.m_toggleOne),
          m_toggleBigOne(other.m_toggleBigOne),
          m_toggleTen(other.m_toggleTen),
          m_toggleBigTen(other.m_toggleBigTen),
          m_toggleMax(other.m_toggleMax),
          m_toggleBigMax(other.m_toggleBigMax),
          StepWhenStopHelping(other.StepWhenStopHelping) {}

    engine::Ref<engine::GameObject> m_toggleOne;
    engine::Ref<engine::GameObject> m_toggleBigOne;
    engine::Ref<engine::GameObject> m_toggleTen;
    engine::Ref<engine::GameObject> m_toggleBigTen;
    engine::Ref<engine::GameObject> m_toggleMax;
    engine::Ref<engine::GameObject> m_toggleBigMax;
    // The tutorial goal from which the switch keeps its step.
    std::string StepWhenStopHelping;

    // The buttons of the three steps.
    void OnEnableOne() { Choose(UpgradeEnum::One); }
    void OnEnableTen() { Choose(UpgradeEnum::Ten); }
    void OnEnableMax() { Choose(UpgradeEnum::Max); }

    // The position of StepWhenStopHelping among the tutorial goals (-1 when absent), known once
    // the switch has started.
    [[nodiscard]] std::int32_t StepIndex() const { return m_stepIndex; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override { m_subscriptions.Dispose(); }

private:
    void Choose(UpgradeEnum step);

    std::int32_t m_stepIndex = -1;
    rx::ReactiveProperty<bool> m_holdHand{false};
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
