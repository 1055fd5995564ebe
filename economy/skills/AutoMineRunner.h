#pragma once
// The tornado of the AutoMine skill: while the skill is active, game-clock time turns into hits
// at a fixed rate (AutoMinePerSecond, the period computed in single precision), published on
// DamageTriggered for the chunk's damage routing. The active time not yet turned into hits stays
// in the counter (at most one period), also across activities within the scene. The tornado
// object is shown while the skill becomes or is active, and its exit animation starts when the
// activity ends; the object's own animation hides it.

#include <cstdint>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace delve {

class SkillRunner;

class AutoMineRunner : public Singleton<AutoMineRunner> {
public:
    AutoMineRunner();

    SkillRunner* Skill = nullptr;

    // One true per hit, also a repeat.
    [[nodiscard]] rx::Observable<bool> DamageTriggered() const {
        return m_damageTriggered.AsObservable();
    }
    [[nodiscard]] double ElapsedTime() const { return m_elapsedTime.Value(); }

    // Adds active time to the counter and publishes the hits it makes up.
    void AddTime(double seconds);
    // Wires the activity to the skill, the game clock and the tornado object.
    void PostInit();
    void StartTornadoExitAnimation();

private:
    rx::ReactiveProperty<double> m_elapsedTime{0.0};
    rx::Subject<bool> m_damageTriggered;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
