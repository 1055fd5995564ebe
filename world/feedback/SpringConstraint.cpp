/*
 * Update pulls the point towards Origin, damps its speed and moves the object with it, while blast
 * waves, subscribed to in Start, add to that speed through Push after a delay.
 */
#include "world/feedback/SpringConstraint.h"

#include <algorithm>

#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/rx/FrameLoop.h"
#include "world/chunks/ChunkRunner.h"

namespace delve {

void SpringConstraint::Start() {
    Origin = Pos = transform().position();
    m_speed = engine::Vector3::zero();
    if (ChunkRunner* chunks = ChunkRunner::Instance())
        chunks->BlastWaveTriggered.Subscribe([this](const BlastWave& w) { Push(w); })
            .AddTo(m_subscriptions);
}

void SpringConstraint::Update() {
    // Pull and damping act once per frame; only the move below is scaled by the frame time.
    m_speed += Origin - Pos;
    m_speed *= 0.95f;
    Pos += m_speed * engine::Time::deltaTime();
    transform().SetPosition(Pos);
}

void SpringConstraint::Push(const BlastWave& wave) {
    const engine::Vector3 dir = Origin - wave.Pos;
    const float len = dir.magnitude();
    // Distances below 1 count as 1 and the push is capped at 2: with both weights 1, distance 5
    // gives 1 and distance 1 gives 2, not 5.
    const float strength = std::min(2.0f, wave.Weight * 5.0f / (std::max(1.0f, len) * m_weight));
    rx::FrameLoop& loop = rx::FrameLoop::Main();
    // Shared with the callback, which needs the handle that ScheduleAt returns only after the
    // callback is made.
    auto handle = std::make_shared<rx::Disposable>();
    *handle = loop.ScheduleAt(loop.Time() + static_cast<double>(len * 0.05f),
                              [this, handle, push = dir.normalized() * strength] {
                                  m_subscriptions.Remove(*handle);
                                  m_speed += push;
                              });
    // Held with the subscriptions, so OnDestroy also cancels pushes still waiting, whose callback
    // uses this object.
    m_subscriptions.Add(*handle);
}

}  // namespace delve
