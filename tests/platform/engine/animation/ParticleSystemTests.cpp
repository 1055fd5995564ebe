// The particle stand-in: emission over time, lifetimes, stopping and the call record.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace delve::engine
