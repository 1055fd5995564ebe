// The particle stand-in: emission over time, lifetimes, stopping and the call record.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

constexpr double kDt = 0.1;

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem& Make(bool playOnAwake) {
        GameObject& o = GameObject::Create("sparks");
        o.SetActive(false);
        ParticleSystem& ps = o.AddComponent<ParticleSystem>();
        ps.playOnAwake = playOnAwake;
        ps.duration = 1.0f;
        ps.emissionRate = 10.0f;
        ps.startLifetime = 0.5f;
        o.SetActive(true);
        return ps;
    }
    Engine engine;
};

TEST_F(ParticleSystemTest, ItEmitsForItsDurationAndFallsQuietWhenTheLastParticleDies) {
    ParticleSystem& ps = Make(true);
    EXPECT_TRUE(ps.isPlaying());
    engine.StepFrames(3, kDt);
    EXPECT_EQ(ps.particleCount(), 3);
    engine.StepFrames(7, kDt);  // 1 s: emitting ends; the last 0.5 s of particles live
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 5);
    engine.StepFrames(5, kDt);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.calls().empty());  // starting on enable is not a call
}

TEST_F(ParticleSystemTest, CallsAreRecordedAndEmitIsCapped) {
    ParticleSystem& ps = Make(false);
    engine.StepFrames(3, kDt);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.maxParticles = 4;
    ps.Emit(10);
    EXPECT_EQ(ps.particleCount(), 4);
    ps.Play();
    ps.Pause();
    engine.StepFrames(3, kDt);
    EXPECT_EQ(ps.particleCount(), 4);  // paused: nothing ages
    ps.Play();
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.Clear();
    EXPECT_EQ(ps.calls(), (std::vector<std::string>{"Emit 10", "Play", "Pause", "Play",
                                                    "StopAndClear", "Clear"}));
    // A looping system keeps emitting.
    ps.loop = true;
    ps.Play();
    engine.StepFrames(30, kDt);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 4);  // capped
}

TEST_F(ParticleSystemTest, ParticlesMadeTogetherDieTogetherAndEachFrameAgesItsOwn) {
    ParticleSystem& ps = Make(false);
    ps.loop = true;
    ps.startLifetime = 0.35f;  // four frames
    ps.maxParticles = 6;
    ps.Emit(3);
    ps.Play();
    std::vector<int> counts;
    for (int frame = 1; frame <= 9; ++frame) {
        engine.Step(kDt);  // one made per frame
        if (frame == 4) {
            ps.Emit(5);  // two fit: they are as old as the one of frame 4
            ps.Emit(1);
        }
        counts.push_back(ps.particleCount());
    }
    // The burst dies in frame 4, those of frame 4 (one made, two emitted) in frame 8.
    EXPECT_EQ(counts, (std::vector<int>{4, 5, 6, 6, 6, 6, 6, 4, 4}));
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    engine.Step(kDt);
    EXPECT_EQ(ps.particleCount(), 1);
    ps.Stop();
    engine.StepFrames(4, kDt);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

// Lifetimes by plain sums: every batch adds up its own age, step by step.
struct SummedBatches {
    struct Batch {
        float age;
        int count;
    };
    std::vector<Batch> batches;
    int count = 0;

    void Emit(int n, int max) {
        n = std::min(n, std::max(0, max - count));
        if (n <= 0) return;
        count += n;
        if (!batches.empty() && batches.back().age == 0.0f) {
            batches.back().count += n;
        } else {
            batches.push_back({0.0f, n});
        }
    }
    void Step(float step, float lifetime) {
        if (!std::isfinite(step) || step <= 0.0f) return;
        for (Batch& b : batches) b.age += step;
        std::erase_if(batches, [&](const Batch& b) {
            if (!(b.age >= lifetime)) return false;
            count -= b.count;
            return true;
        });
    }
};

TEST_F(ParticleSystemTest, ParticlesDieAfterTheSumOfTheirStepsWhateverTheStepsAre) {
    struct Case {
        const char* name;
        int frames;
        float (*step)(int frame);
        float (*lifetime)(int frame);
        int emitEvery;
        int maxParticles;
    };
    const Case cases[] = {
        {"even steps", 400, [](int) { return 1.0f / 60.0f; }, [](int) { return 0.3f; }, 1, 1000},
        {"tenths against a lifetime of three tenths", 60, [](int) { return 0.1f; },
         [](int) { return 0.3f; }, 1, 1000},
        {"steps that change every frame", 300,
         [](int f) { return f % 2 == 0 ? 1.0f / 60.0f : 1.0f / 30.0f; }, [](int) { return 0.25f; },
         1, 1000},
        {"long runs broken by odd steps", 900,
         [](int f) { return f % 97 == 0 ? 0.0123f : (f < 450 ? 1.0f / 60.0f : 0.02f); },
         [](int) { return 0.6f; }, 2, 1000},
        {"steps left out (none, negative, not a number)", 300,
         [](int f) {
             if (f % 7 == 0) return 0.0f;
             if (f % 11 == 0) return -0.5f;
             if (f % 13 == 0) return NAN;
             return 1.0f / 60.0f;
         },
         [](int) { return 0.2f; }, 1, 1000},
        {"a lifetime that shrinks and grows", 600, [](int) { return 1.0f / 60.0f; },
         [](int f) { return f < 200 ? 1.0f : (f < 400 ? 0.1f : 2.0f); }, 1, 1000},
        {"particles that outlive long runs", 3000, [](int) { return 1.0f / 60.0f; },
         [](int) { return 30.0f; }, 5, 1000},
        {"a cap that stops emission", 500, [](int) { return 1.0f / 60.0f; },
         [](int) { return 0.5f; }, 1, 7},
        // Short lives: the system stands empty between bursts, with the steps changing meanwhile.
        {"empty frames between bursts, steps changing", 1200,
         [](int f) { return f % 40 < 20 ? 1.0f / 60.0f : 1.0f / 45.0f; }, [](int) { return 0.04f; },
         7, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& ps = Make(false);
        ps.maxParticles = c.maxParticles;
        SummedBatches expected;
        for (int frame = 0; frame < c.frames; ++frame) {
            ps.startLifetime = c.lifetime(frame);
            if (frame % c.emitEvery == 0) {
                ps.Emit(1 + frame % 3);
                expected.Emit(1 + frame % 3, c.maxParticles);
            }
            // A second emit before the step joins the first one's batch.
            if (frame % 5 == 0) {
                ps.Emit(1);
                expected.Emit(1, c.maxParticles);
            }
            const float step = c.step(frame);
            ps.AnimationStep(step, step);
            expected.Step(step, c.lifetime(frame));
            ASSERT_EQ(ps.particleCount(), expected.count) << "frame " << frame;
        }
    }
}

TEST_F(ParticleSystemTest, BurstsAfterLongEmptySpellsAgeByTheirOwnSteps) {
    // Bursts of a few frames, far apart: between them the system stands stopped and empty for
    // longer than a run of equal steps lasts; the steps change during one of the spells.
    ParticleSystem& ps = Make(false);
    SummedBatches expected;
    constexpr float kLifetime = 0.3f;
    ps.startLifetime = kLifetime;
    for (int frame = 0; frame < 6000; ++frame) {
        if (frame % 1500 < 30) {
            ps.Emit(2);
            expected.Emit(2, ps.maxParticles);
        }
        const float step = frame < 2200 ? 1.0f / 60.0f : 1.0f / 50.0f;
        ps.AnimationStep(step, step);
        expected.Step(step, kLifetime);
        ASSERT_EQ(ps.particleCount(), expected.count) << "frame " << frame;
    }
    EXPECT_FALSE(ps.isPlaying());
    // Playing again after the spell emits as it did at first.
    ps.Play();
    ps.AnimationStep(0.25f, 0.25f);
    EXPECT_EQ(ps.particleCount(), 2);
    EXPECT_TRUE(ps.isEmitting());
}

}  // namespace
}  // namespace delve::engine
