/*
 * Turns blast waves into a countdown that Update spends frame by frame, moving the camera around
 * the position read in Start.
 */
#include "world/camera/CameraShake.h"

#include "platform/engine/math/Noise.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "world/chunks/ChunkRunner.h"
#include "world/damage/BlastWave.h"

namespace delve {

void CameraShake::Start() {
    m_rest = transform().localPosition();
    if (ChunkRunner* chunks = ChunkRunner::Instance())
        chunks->BlastWaveTriggered.Subscribe([this](const BlastWave& w) { OnBlastWave(w); })
            .AddTo(m_subscriptions);
}

void CameraShake::OnBlastWave(const BlastWave& wave) {
    if (wave.Weight > kMinWeight) m_shakeTimer = WeightToDuration * wave.Weight;
}

void CameraShake::Update() {
    if (!(m_shakeTimer > 0.0f)) return;
    m_shakeTimer -= engine::Time::deltaTime();
    const float t = engine::Time::time() * m_frequency;
    // Noise around 0.5 becomes an offset around zero: 0.75 gives 0.2 * (1.5 - 1) = 0.1. Reading x
    // and y along different noise axes keeps them from moving in step.
    const engine::Vector3 offset(m_intensity * (2.0f * engine::PerlinNoise(t, 0.0f) - 1.0f),
                                 m_intensity * (2.0f * engine::PerlinNoise(0.0f, t) - 1.0f), 0.0f);
    transform().SetLocalPosition(m_rest + offset);
}

}  // namespace delve
