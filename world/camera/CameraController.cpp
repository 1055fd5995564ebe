/*
 * Drives the rig along z with tweens and resets it on chapter end and prestige. m_targetZ
 * remembers where the current move will end, so that a further move builds on that goal and not on
 * the position in mid-flight. Completion, a reset or the runner's end signal clears it.
 */
#include "world/camera/CameraController.h"

#include <cmath>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Pair.h"
#include "world/camera/CameraMoveRunner.h"

namespace delve {

void CameraController::Start() {
    m_animator = GetComponent<engine::Animator>();
}

void CameraController::OnDestroy() {
    m_subscriptions.Dispose();
}

void CameraController::Bind(const rx::Observable<bool>& moveForward,
                            const rx::Observable<rx::Unit>& chapterCompleted) {
    moveForward.Subscribe([this](bool) { MoveForward(); }).AddTo(m_subscriptions);
    chapterCompleted.Subscribe([this](const rx::Unit&) { ResetToOrigin(); }).AddTo(m_subscriptions);
    if (CameraMoveRunner* runner = CameraMoveRunner::Instance()) {
        runner->IsCameraMoving.Pairwise()
            .Where([](const rx::Pair<bool>& p) { return p.Previous && !p.Current; })
            .Subscribe([this](const rx::Pair<bool>&) {
                const engine::Vector3 at = transform().position();
                transform().SetPosition(engine::Vector3(0.0f, 0.0f, std::nearbyint(at.z)));
                // The end signal comes from a fixed delay per move and can arrive while a later
                // move's tween still runs. The target is then kept, or the next move would count
                // from a midway position.
                if (engine::Tweens::ActiveCount(gameObject()) == 0) m_targetZ.reset();
            })
            .AddTo(m_subscriptions);
    }
}

void CameraController::ListenToPrestige(const rx::Observable<PrestigeOrder>& phases) {
    phases
        .Subscribe([this](PrestigeOrder phase) {
            if (phase == PrestigeOrder::PrestigeStart) OnPrestigeStart();
            if (phase == PrestigeOrder::PrestigeInit) OnPrestigeInit();
        })
        .AddTo(m_subscriptions);
}

void CameraController::MoveForward() {
    // A move can arrive before Start has fetched the animator.
    if (m_animator == nullptr) m_animator = GetComponent<engine::Animator>();
    if (m_animator != nullptr) m_animator->SetTrigger("Forward");
    // A first move from 0 aims at 30. If a second comes at z = 12, it starts from the pending 30
    // and aims at 60, not 42.
    const float from = m_targetZ ? *m_targetZ : std::nearbyint(transform().position().z);
    m_targetZ = from + CameraMotion;
    engine::Tweens::Kill(gameObject());
    engine::Tweens::Move(transform(), engine::Vector3(0.0f, 0.0f, *m_targetZ),
                         CameraMoveRunner::MoveDuration)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([this] { m_targetZ.reset(); });
}

void CameraController::ResetToOrigin() {
    // The tween is stopped first, otherwise it would pull the rig away from the origin again.
    engine::Tweens::Kill(gameObject());
    m_targetZ.reset();
    transform().SetPosition(engine::Vector3::zero());
}

void CameraController::OnPrestigeStart() {
    if (m_animator == nullptr) m_animator = GetComponent<engine::Animator>();
    if (m_animator != nullptr) m_animator->SetTrigger("PrestigeCamera");
}

void CameraController::OnPrestigeInit() {
    ResetToOrigin();
}

}  // namespace delve
