#include "platform/engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include "platform/engine/animation/CallRecord.h"

namespace delve::engine {

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      Animated(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      emissionRate(other.emissionRate),
      maxParticles(other.maxParticles),
      useUnscaledTime(other.useUnscaledTime) {}

void ParticleSystem::OnEnable() {
    if (AnimationDriver* d = AnimationDriver::Current()) d->Add(*this, *this);
    if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    if (AnimationDriver* d = AnimationDriver::Current()) d->Remove(*this);
}

void ParticleSystem::Begin() {
    if (m_paused) {
        m_paused = false;
        return;
    }
    if (m_playing && m_emitting) return;
    m_playing = true;
    m_emitting = true;
    m_time = 0.0f;
    m_pending = 0.0f;
}

void ParticleSystem::Play() {
    AppendCall(m_calls, std::string("Play"));
    Begin();
}

void ParticleSystem::Stop(bool clear) {
    AppendCall(m_calls, std::string(clear ? "StopAndClear" : "Stop"));
    m_emitting = false;
    m_paused = false;
    if (clear) {
        m_batches.clear();
        m_count = 0;
    }
    if (m_count == 0) m_playing = false;
}

void ParticleSystem::Pause() {
    AppendCall(m_calls, std::string("Pause"));
    if (m_playing) m_paused = true;
}

void ParticleSystem::Emit(int count) {
    AppendCall(m_calls, std::string("Emit " + std::to_string(count)));
    Spawn(count);
}

void ParticleSystem::Clear() {
    AppendCall(m_calls, std::string("Clear"));
    m_batches.clear();
    m_count = 0;
}

void ParticleSystem::Spawn(int count) {
    const int room = std::max(0, maxParticles - particleCount());
    const int n = std::clamp(count, 0, room);
    if (n == 0) return;
    m_count += n;
    // Made since the last step: they join the batch of this step, which has not aged yet.
    if (!m_batches.empty() && m_batches.back().age == 0.0f) {
        m_batches.back().count += n;
    } else {
        m_batches.push_back({0.0f, n});
    }
}

void ParticleSystem::AnimationStep(float dt, float unscaledDt) {
    float step = useUnscaledTime ? unscaledDt : dt;
    if (m_paused || !std::isfinite(step) || step <= 0.0f) return;
    for (Batch& b : m_batches) b.age += step;
    std::erase_if(m_batches, [this](const Batch& b) {
        if (!(b.age >= startLifetime)) return false;
        m_count -= b.count;
        return true;
    });
    if (m_playing && m_emitting) {
        float active = step;
        if (!loop && m_time + step + 1e-5f >= duration) {
            active = std::max(0.0f, duration - m_time);
            m_emitting = false;
        }
        m_time += step;
        m_pending += std::max(0.0f, emissionRate) * active;
        // A hair of slack, so that summed frame lengths do not lose a particle to rounding.
        const float whole = std::floor(m_pending + 1e-4f);
        m_pending = std::max(0.0f, m_pending - whole);
        Spawn(static_cast<int>(std::min(whole, 1.0e6f)));
    }
    if (!m_emitting && m_count == 0) m_playing = false;
}

}  // namespace delve::engine
