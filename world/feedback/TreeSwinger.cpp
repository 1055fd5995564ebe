/*
 * Simulates a damped spring on a point above the base and turns the object after it. Start fixes
 * the rest point, the start rotation and the inverse weight that Update works with, and subscribes
 * Push to the blast waves. Push changes only the speed, after a delay, so the tree moves in Update
 * alone.
 */
#include "world/feedback/TreeSwinger.h"

#include <algorithm>

#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/rx/FrameLoop.h"
#include "world/chunks/ChunkRunner.h"
#include "world/feedback/SwingRotation.h"

namespace delve {

void TreeSwinger::Start() {
    // The height is in the object's own space, so its scale and tilt move the rest point too.
    m_particleOrigin = m_particlePos = transform().TransformPoint({0.0f, m_height, 0.0f});
    m_speed = engine::Vector3::zero();
    m_rot = transform().rotation();
    m_invWeight = 1.0f / m_weight;
    if (ChunkRunner* chunks = ChunkRunner::Instance())
        chunks->BlastWaveTriggered.Subscribe([this](const BlastWave& w) { Push(w); })
            .AddTo(m_subscriptions);
}

void TreeSwinger::Update() {
    m_speed += (m_particleOrigin - m_particlePos) * m_invWeight;
    // Weight 1 keeps 0.95 of the speed each frame, weight 2 keeps 0.975.
    m_speed *= 1.0f - 0.05f * m_invWeight;
    m_particlePos += m_speed * engine::Time::deltaTime();
    const engine::Vector3 base = transform().position();
    transform().SetRotation(SwingRotation(m_particleOrigin - base, m_particlePos - base) * m_rot);
}

void TreeSwinger::Push(const BlastWave& wave) {
    const engine::Vector3 dir = m_particleOrigin - wave.Pos;
    const float len = dir.magnitude();
    // The full push of 2 holds up to distance 2.5 and then falls off: 0.5 at distance 10.
    const float strength = std::min(2.0f, 5.0f / std::max(1.0f, len));
    rx::FrameLoop& loop = rx::FrameLoop::Main();
    auto handle = std::make_shared<rx::Disposable>();
    *handle = loop.ScheduleAt(loop.Time() + static_cast<double>(len * 0.05f),
                              [this, handle, push = dir.normalized() * strength] {
                                  m_subscriptions.Remove(*handle);
                                  m_speed += push;
                              });
    // Kept so that OnDestroy cancels a push whose wait (0.5 at distance 10) is not over.
    m_subscriptions.Add(*handle);
}

}  // namespace delve
