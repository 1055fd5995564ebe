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
    m_batches.clear();
    m_settled = 0;
    m_count = 0;
}

void ParticleSystem::GrowRunAges(std::uint32_t j) {
    while (m_runAges.size() <= j) m_runAges.push_back(m_runAges.back() + m_runStep);
}

void ParticleSystem::SettleRun() {
    for (std::size_t i = m_settled; i < m_batches.size(); ++i) m_batches[i].age = AgeOf(i);
    m_settled = m_batches.size();
    m_runAges.resize(1);
    m_runSteps = 0;
}

void ParticleSystem::Spawn(int count) {
    const int room = std::max(0, maxParticles - particleCount());
    const int n = std::clamp(count, 0, room);
    if (n == 0) return;
    m_count += n;
    // Made since the last step: they join the batch of this step, which has not aged yet.
    if (!m_batches.empty() && AgeOf(m_batches.size() - 1) == 0.0f) {
        m_batches.back().count += n;
    } else {
        m_batches.push_back({0.0f, n, m_runSteps});
    }
}

// A new run of equal steps begins with this step.
void ParticleSystem::NewRun(float step) {
    SettleRun();
    m_runStep = step;
}

// The oldest batches have reached their lifetime: they go.
void ParticleSystem::DropDead() {
    std::size_t dead = 0;
    while (dead < m_batches.size() && AgeOf(dead) >= startLifetime) {
        m_count -= m_batches[dead].count;
        ++dead;
    }
    m_batches.erase(m_batches.begin(), m_batches.begin() + static_cast<std::ptrdiff_t>(dead));
    m_settled -= std::min(dead, m_settled);
}

// Most steps age a batch or two and make less than a particle: those stay here, and the rarer
// work goes to the functions above, which keeps this one cheap to call.
void ParticleSystem::AnimationStep(float dt, float unscaledDt) {
    float step = useUnscaledTime ? unscaledDt : dt;
    if (m_paused || !std::isfinite(step) || step <= 0.0f) return;
    // A run ends when the step changes, and after a while, so that its table stays small (a
    // batch that outlives it goes on with its own sum).
    constexpr std::uint32_t kLongestRun = 1024;
    if (step != m_runStep || m_runSteps >= kLongestRun) [[unlikely]]
        NewRun(step);
    for (std::size_t i = 0; i < m_settled; ++i) m_batches[i].age += step;
    ++m_runSteps;
    // Ages never rise along the list: if the first batch lives, they all do.
    if (!m_batches.empty() && AgeOf(0) >= startLifetime) DropDead();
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
