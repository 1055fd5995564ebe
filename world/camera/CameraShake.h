#pragma once
// Shakes the camera after heavy blast waves: a wave heavier than 1.5 shakes it for
// WeightToDuration seconds per unit of weight (a 2-block 0.2 s, a boss block 1 s), replacing any
// shake left. The offset follows two-dimensional Perlin noise in game time and is laid on the
// camera's rest position, which the scene set; the last offset stays until the next shake.

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"

namespace delve {

struct BlastWave;

class CameraShake : public engine::Behaviour {
public:
    static constexpr float kMinWeight = 1.5f;

    void DoShake(float duration) { m_shakeTimer = duration; }
    void OnBlastWave(const BlastWave& wave);
    [[nodiscard]] float ShakeLeft() const { return m_shakeTimer; }
    [[nodiscard]] const engine::Vector3& RestPosition() const { return m_rest; }

    float m_intensity = 0.2f;
    float m_frequency = 10.0f;
    float WeightToDuration = 0.1f;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { m_subscriptions.Dispose(); }

private:
    float m_shakeTimer = 0.0f;
    engine::Vector3 m_rest;
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
