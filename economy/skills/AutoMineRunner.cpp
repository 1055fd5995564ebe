/*
 * Turns the active time of one skill into single hit events. PostInit joins the master ticks with
 * the skill's Active state and feeds the seconds to AddTime, which keeps the remainder in a
 * counter and publishes a hit for each period taken out. Two further subscriptions show the
 * tornado and start its exit animation.
 */
#include "economy/skills/AutoMineRunner.h"

#include <cmath>

#include "core/clock/TickerService.h"
#include "core/registries/BindingManager.h"
#include "core/settings/GameSettings.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {

AutoMineRunner::AutoMineRunner() {
    // Without a skill collection the pointer stays null and PostInit wires nothing, so the
    // collection must exist before this runner is made.
    SkillCollectionRunner* skills = SkillCollectionRunner::Instance();
    Skill = skills != nullptr ? &skills->GetOrCreateSkillRunner(SkillsEnum::AutoMine) : nullptr;
}

void AutoMineRunner::AddTime(double seconds) {
    const float period = 1.0f / GameSettings::Instance().AutoMinePerSecond;
    // A rate of zero, a negative or a broken one mines nothing (and never loops without end).
    if (!(period > 0.0f) || !std::isfinite(period) || !std::isfinite(seconds)) return;
    m_elapsedTime.Value(m_elapsedTime.Value() + seconds);
    // The comparison is strict, so a remainder of exactly one period waits for more time. At 4
    // hits per second the period is 0.25: adding 1.0 to an empty counter publishes 3 hits and
    // leaves 0.25. The counter is lowered before each hit, so a subscriber reads the time still
    // left.
    while (m_elapsedTime.Value() > static_cast<double>(period)) {
        m_elapsedTime.Value(m_elapsedTime.Value() - static_cast<double>(period));
        m_damageTriggered.OnNext(true);
    }
}

void AutoMineRunner::PostInit() {
    if (Skill == nullptr) return;
    rx::ReadOnlyReactiveProperty<bool> active = Skill->Active;
    m_subscriptions.Add(active.Subscribe([](bool on) {
        if (!on) return;
        BindingManager* registry = BindingManager::Instance();
        if (registry == nullptr) return;
        if (engine::GameObject* tornado = registry->Tornado.Get()) tornado->SetActive(true);
    }));
    // Pairwise needs two values, so a skill that is inactive from the start triggers no exit
    // animation.
    m_subscriptions.Add(active.Pairwise().Subscribe([this](const rx::Pair<bool>& change) {
        if (change.Previous && !change.Current) StartTornadoExitAnimation();
    }));
    m_subscriptions.Add(
        rx::CombineLatest(rx::Observable<std::int64_t>(TickerService::MasterTicks()), active,
                          [](std::int64_t ticks, bool on) {
                              return on ? static_cast<double>(ticks) /
                                              static_cast<double>(TickerService::kTicksPerSecond)
                                        : 0.0;
                          })
            .Subscribe([this](double seconds) {
                if (seconds > 0.0) AddTime(seconds);
            }));
}

void AutoMineRunner::StartTornadoExitAnimation() {
    BindingManager* registry = BindingManager::Instance();
    if (registry == nullptr) return;
    engine::GameObject* tornado = registry->Tornado.Get();
    if (tornado == nullptr) return;
    if (engine::Animator* animator = tornado->GetComponent<engine::Animator>()) {
        animator->SetBool("ExitTornado", true);
    }
}

}  // namespace delve
