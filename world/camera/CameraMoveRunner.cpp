/*
 * Translates the game's streams into the IsCameraMoving flag and named triggers on the camera
 * animator. Bind sets up all the subscriptions, and their callbacks hold this object's address, so
 * the destructor disposes them. Without an animator the triggers are dropped, but the flag still
 * changes.
 */
#include "world/camera/CameraMoveRunner.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/rx/Pair.h"

namespace delve {

CameraMoveRunner::~CameraMoveRunner() {
    m_subscriptions.Dispose();
}

void CameraMoveRunner::Fire(const char* trigger) const {
    if (m_inputs.CameraAnimator != nullptr) m_inputs.CameraAnimator->SetTrigger(trigger);
}

void CameraMoveRunner::Bind(const Inputs& inputs) {
    m_inputs = inputs;
    {
        // Each move passes its own value on at once and a false after MoveDuration, which is what
        // ends the moving state.
        m_inputs.MoveForward
            .Merge(m_inputs.MoveForward.Delay(MoveDuration).Select([](bool) { return false; }))
            .Subscribe([this](bool moving) { IsCameraMoving.Value(moving); })
            .AddTo(m_subscriptions);
    }
    {
        // A newer trigger replaces a pending one: only the latest generation fires.
        m_inputs.BaseCampTrigger.Where([](bool on) { return on; })
            .Subscribe([this](bool) {
                const int generation = ++m_baseCampGeneration;
                // The delay is asked for anew at each trigger. A missing function or a negative
                // result counts as 0.
                const float delay = m_inputs.PrestigeBasecampCameraDelay
                                        ? m_inputs.PrestigeBasecampCameraDelay()
                                        : 0.0f;
                rx::Timer(delay > 0.0f ? delay : 0.0f)
                    .Subscribe([this, generation](std::int64_t) {
                        // If a second trigger comes while the first timer runs, that timer holds
                        // generation 1, finds 2 and does nothing.
                        if (generation == m_baseCampGeneration) Fire("EnterBasecamp");
                    })
                    .AddTo(m_subscriptions);
            })
            .AddTo(m_subscriptions);
        // Pairwise needs two values, so a stream that merely starts at false fires nothing; only
        // leaving the base camp does.
        m_inputs.BaseCampTrigger.Pairwise()
            .Where([](const rx::Pair<bool>& p) { return p.Previous && !p.Current; })
            .Subscribe([this](const rx::Pair<bool>&) { Fire("EnterAdventure"); })
            .AddTo(m_subscriptions);
    }
    {
        m_inputs.MapSequence.Pairwise()
            .Where([](const rx::Pair<bool>& p) { return p.Previous && !p.Current; })
            .Subscribe([this](const rx::Pair<bool>&) {
                Fire("EnterAdventure");
                if (m_inputs.EntryClouds != nullptr) m_inputs.EntryClouds->SetActive(true);
            })
            .AddTo(m_subscriptions);
    }
    {
        m_inputs.BossBattleActive.Pairwise()
            .Where([](const rx::Pair<bool>& p) { return !p.Previous && p.Current; })
            .Subscribe([this](const rx::Pair<bool>&) { Fire("BossEnter"); })
            .AddTo(m_subscriptions);
    }
    {
        // The first value is skipped, and later ones carry no outcome, so a win and a loss fire
        // the same exit.
        m_inputs.BossBattleResult.Skip(1)
            .Subscribe([this](const rx::Unit&) { Fire("BossExit"); })
            .AddTo(m_subscriptions);
    }
}

}  // namespace delve
