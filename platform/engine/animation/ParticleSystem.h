#pragma once
// A particle effect stand-in: it keeps the count of live particles (each lives startLifetime
// seconds), emits emissionRate particles per second while playing, and stops emitting after
// duration seconds unless it loops. With playOnAwake it starts playing whenever it is enabled.
// Play, Stop, Pause, Emit and Clear calls are written to the call record (calls()); the drawing
// backend may draw the particles as it likes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/animation/AnimationDriver.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve::engine {

class ParticleSystem : public Behaviour, public Animated {
public:
    ParticleSystem() = default;
    // A copy has the settings and no particles.
    ParticleSystem(const ParticleSystem& other);

    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float emissionRate = 10.0f;
    int maxParticles = 1000;
    bool useUnscaledTime = false;

    void Play();
    // Stops emitting; with clear the live particles go at once, otherwise they live out.
    void Stop(bool clear = false);
    void Pause();
    // Adds count particles at once (up to maxParticles), playing or not.
    void Emit(int count);
    void Clear();

    // Playing (not stopped) and not paused; stays true while particles are alive after emitting
    // ended, until the last one dies.
    [[nodiscard]] bool isPlaying() const { return m_playing && !m_paused; }
    [[nodiscard]] bool isEmitting() const { return m_playing && !m_paused && m_emitting; }
    [[nodiscard]] bool isPaused() const { return m_paused; }
    [[nodiscard]] int particleCount() const { return m_count; }
    // Seconds since it started playing.
    [[nodiscard]] float time() const { return m_time; }

    [[nodiscard]] const std::vector<std::string>& calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }

    void AnimationStep(float dt, float unscaledDt) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin();
    void Spawn(int count);

    void ClearBatches();
    [[gnu::noinline]] void NewRun(float step);
    [[gnu::noinline]] void DropDead();

    // The live particles, by the step in which they were made: all of a batch age alike, so one
    // age stands for them all. Oldest first, so ages never rise along the list (every batch adds
    // the same steps, and rounding keeps that order): the dead are always the first few.
    //
    // A batch's age is the float sum of the steps since it was made. While the steps stay equal
    // (a run), a batch made in the run needs no sum of its own: after j steps it is m_runAges[j]
    // old, the very sum it would have added up. Only batches older than the run (the first
    // m_settled) keep their age in `age` and add each step to it.
    struct Batch {
        float age;  // for the first m_settled batches only
        int count;
        std::uint32_t born;  // m_runSteps when made, for the batches of the run
    };
    // The age of batch i.
    [[nodiscard]] float AgeOf(std::size_t i) {
        if (i < m_settled) return m_batches[i].age;
        const std::uint32_t j = m_runSteps - m_batches[i].born;
        if (j >= m_runAges.size()) GrowRunAges(j);
        return m_runAges[j];
    }
    void GrowRunAges(std::uint32_t j);
    // Gives every batch its own age and starts a new, empty run.
    void SettleRun();

    std::vector<Batch> m_batches;
    std::size_t m_settled = 0;
    // m_runAges[j]: j steps of m_runStep summed from 0, as far as needed so far.
    std::vector<float> m_runAges{0.0f};
    float m_runStep = 0.0f;
    std::uint32_t m_runSteps = 0;
    int m_count = 0;
    std::vector<std::string> m_calls;
    float m_time = 0.0f;
    float m_pending = 0.0f;
    bool m_playing = false;
    bool m_paused = false;
    bool m_emitting = false;
};

}  // namespace delve::engine
