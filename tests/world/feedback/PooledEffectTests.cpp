/*
 * Runs particle effects in frames of 0.1 s and checks when PooledEffect switches its object off,
 * which is how an effect goes back for reuse. One test plays the same burst twice; the other
 * removes particle systems while the effect is out and checks which one it then waits for.
 */
#include "world/feedback/PooledEffect.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {
namespace {

constexpr double kDt = 0.1;

engine::ParticleSystem& Burst(engine::GameObject& o, bool loop) {
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    ps.duration = 0.3f;
    ps.startLifetime = 0.3f;
    ps.emissionRate = 20.0f;
    ps.loop = loop;
    return ps;
}

TEST(PooledEffectTest, ItGoesBackOncePlayedOutEachTimeItIsHandedOut) {
    engine::Engine engine;
    engine::GameObject& o = engine::GameObject::Create("burst");
    Burst(o, false);
    o.AddComponent<PooledEffect>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        int frames = 0;
        // The limit of 20 frames ends the loop even if the effect never switches off.
        while (o.activeSelf() && frames < 20) {
            engine.Step(kDt);
            ++frames;
        }
        // 0.3 s of emitting, then the last particles live 0.3 s.
        EXPECT_FALSE(o.activeSelf());
        // Six frames of 0.1 s cover the 0.6 s, and the object goes off in the seventh. The second
        // round must take just as long, so switching on restarts the burst.
        EXPECT_EQ(frames, 7);
        o.SetActive(true);
    }
}

TEST(PooledEffectTest, ItFollowsTheSystemThatIsFirstNow) {
    engine::Engine engine;
    engine::GameObject& o = engine::GameObject::Create("burst");
    engine::ParticleSystem& own = Burst(o, false);
    engine::GameObject& child = engine::GameObject::Create("sparks");
    child.SetParent(&o, false);
    engine::ParticleSystem& sparks = Burst(child, true);
    o.AddComponent<PooledEffect>();
    engine.StepFrames(3, kDt);
    // The object's own system goes: the child's, which loops, keeps the effect out.
    engine::Object::DestroyImmediate(own);
    // With the three frames before, 1.3 s have passed, well beyond the 0.6 s of a burst that
    // doesn't loop.
    engine.StepFrames(10, kDt);
    EXPECT_TRUE(o.activeSelf());
    sparks.Stop(true);
    engine.Step(kDt);
    EXPECT_FALSE(o.activeSelf());
    // Without any system it goes back on its second frame.
    engine::Object::DestroyImmediate(sparks);
    o.SetActive(true);
    engine.Step(kDt);
    EXPECT_TRUE(o.activeSelf());
    engine.Step(kDt);
    EXPECT_FALSE(o.activeSelf());
}

}  // namespace
}  // namespace delve
