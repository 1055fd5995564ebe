/*
 * Passes the chosen step to the UpgradeRunner and shows its markers. Start finds the tutorial goal
 * and keeps m_holdHand in line with the tutorial step; OnDisable reads that flag and goes back to
 * single levels while it is set.
 */
#include "economy/upgrades/UIUpgradesToggle.h"

#include "economy/upgrades/UpgradeRunner.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"

namespace delve {

void UIUpgradesToggle::Start() {
    m_stepIndex = -1;
    if (const auto& goals = Economies::Instance().TutorialGoals()) {
        for (std::size_t i = 0; i < goals->size(); ++i) {
            if ((*goals)[i].ID == StepWhenStopHelping) {
                m_stepIndex = static_cast<std::int32_t>(i);
                break;
            }
        }
    }
    // With the goal at position 5, steps 0 to 4 hold the hand and step 5 frees it. An absent goal
    // leaves -1, which no step from 0 up is below.
    PlayerData::Instance()
        .TutorialStep.Subscribe([this](std::int32_t step) { m_holdHand.Value(step < m_stepIndex); })
        .AddTo(m_subscriptions);
}

void UIUpgradesToggle::OnDisable() {
    if (m_holdHand.Value()) OnEnableOne();
}

void UIUpgradesToggle::Choose(UpgradeEnum step) {
    if (UpgradeRunner* upgrades = UpgradeRunner::Instance()) upgrades->SetUpgradeStep(step);
    const struct {
        engine::Ref<engine::GameObject>* small;
        engine::Ref<engine::GameObject>* big;
        UpgradeEnum step;
    } markers[] = {{&m_toggleOne, &m_toggleBigOne, UpgradeEnum::One},
                   {&m_toggleTen, &m_toggleBigTen, UpgradeEnum::Ten},
                   {&m_toggleMax, &m_toggleBigMax, UpgradeEnum::Max}};
    for (const auto& marker : markers) {
        for (engine::Ref<engine::GameObject>* object : {marker.small, marker.big}) {
            // Both markers of a step switch together; an unset one is skipped.
            if (engine::GameObject* shown = object->Get()) shown->SetActive(marker.step == step);
        }
    }
}

}  // namespace delve
