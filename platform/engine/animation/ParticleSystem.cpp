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
    if (clear) ClearBatches();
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
    ClearBatches();
}

void ParticleSystem::ClearBatches() {
    m_ages.clear();
    m_counts.clear();
    m_count = 0;
}

void ParticleSystem::Spawn(int count) {
    const int room = std::max(0, maxParticles - particleCount());
    const int n = std::clamp(count, 0, room);
    if (n == 0) return;
    m_count += n;
    // Made since the last step: they join the batch of this step, which has not aged yet.
    if (!m_ages.empty() && m_ages.back() == 0.0f) {
        m_counts.back() += n;
    } else {
        m_ages.push_back(0.0f);
        m_counts.push_back(n);
    }
}

void ParticleSystem::AnimationStep(float dt, float unscaledDt) {
    float step = useUnscaledTime ? unscaledDt : dt;
    if (m_paused || !std::isfinite(step) || step <= 0.0f) return;
    for (float& age : m_ages) age += step;
    std::size_t dead = 0;
    while (dead < m_ages.size() && m_ages[dead] >= startLifetime) m_count -= m_counts[dead++];
    if (dead > 0) {
        const auto n = static_cast<std::ptrdiff_t>(dead);
        m_ages.erase(m_ages.begin(), m_ages.begin() + n);
        m_counts.erase(m_counts.begin(), m_counts.begin() + n);
    }
    if (m_playing && m_emitting) {
        float active = step;
        if (!loop && m_time + step + 1e-5f >= duration) {
            active = std::max(0.0f, duration - m_time);
            m_emitting = false;
        }
        m_time += step;
        m_pending += std::max(0.0f, emissionRate) * active;
        // A hair of slack, so that summed frame lengths do not lose a particle to rounding.
        const float due = m_pending + 1e-4f;
        // Mostly less than one particle is due, which needs no floor and makes none.
        const float whole = due > 0.0f && due < 1.0f ? 0.0f : std::floor(due);
        m_pending = std::max(0.0f, m_pending - whole);
        const int made = static_cast<int>(std::min(whole, 1.0e6f));
        if (made > 0) Spawn(made);
    }
    if (!m_emitting && m_count == 0) m_playing = false;
}

}  // namespace delve::engine
