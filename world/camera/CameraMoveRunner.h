#pragma once
// Whether the camera is on its way to the next chunk, and the rig's scene-level moves: into the
// base camp (after the prestige's delay), back out to the adventure, into and out of a boss
// fight. IsCameraMoving is true from every forward move until MoveDuration after it; a second
// move within that time keeps it true only until MoveDuration after the first.
//
// The streams come from the chunk hub, the world record and the boss fight when the main scene
// wires them (Bind); every subscription ends with the runner.

#include <functional>

#include "core/lifetimes/Singleton.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace delve::engine {
class Animator;
class GameObject;
}  // namespace delve::engine

namespace delve {

class CameraMoveRunner : public Singleton<CameraMoveRunner> {
public:
    static constexpr float MoveDuration = 1.5f;

    // A stream left out never publishes.
    struct Inputs {
        rx::Observable<bool> MoveForward;
        rx::Observable<bool> BaseCampTrigger;
        rx::Observable<bool> MapSequence;
        rx::Observable<bool> BossBattleActive;
        // Any result, won or lost; its current value (if it replays one) is skipped.
        rx::Observable<rx::Unit> BossBattleResult;
        // Seconds to wait before entering the base camp (1 while a prestige is starting).
        std::function<float()> PrestigeBasecampCameraDelay;
        engine::Animator* CameraAnimator = nullptr;
        engine::GameObject* EntryClouds = nullptr;
    };

    CameraMoveRunner() = default;
    ~CameraMoveRunner() override;

    void Bind(const Inputs& inputs);

    rx::ReactiveProperty<bool> IsCameraMoving{false};

private:
    void Fire(const char* trigger) const;

    Inputs m_inputs;
    rx::CompositeDisposable m_subscriptions;
    int m_baseCampGeneration = 0;
};

}  // namespace delve
