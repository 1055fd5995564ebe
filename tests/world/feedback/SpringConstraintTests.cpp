#include "world/feedback/SpringConstraint.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace delve {
namespace {

constexpr double kDt = 0.01;

// A spring at rest at the origin; a blast wave pushes it after a wait that grows with distance.
class SpringConstraintTest : public ::testing::Test {
protected:
    SpringConstraint& Spring(float weight) {
        engine::GameObject& o = engine::GameObject::Create("spring");
        auto& spring = o.AddComponent<SpringConstraint>(weight);
        engine.Step(kDt);  // it starts at rest
        return spring;
    }
    // Seconds until the spring first moves (at most 2 s), and its speed in that frame.
    std::pair<double, float> FirstMove(SpringConstraint& spring) {
        for (int i = 1; i <= 200; ++i) {
            engine.Step(kDt);
            if (spring.Speed().sqrMagnitude() > 0.0f) return {i * kDt, spring.Speed().magnitude()};
        }
        return {-1.0, 0.0f};
    }
    engine::Engine engine;
};

TEST_F(SpringConstraintTest, AWavePushesLaterWhenFurtherAndHarderWhenHeavierOrCloser) {
    struct Case {
        float weight;    // of the wave
        float distance;  // from the spring
        float springWeight;
        double wait;  // seconds
        float speed;  // before the frame's damping
    };
    const Case cases[] = {
        {10, 3, 1, 0.15, 2.0f},        // 10 x 5 / 3 is capped at 2
        {1, 10, 1, 0.5, 0.5f},         // 1 x 5 / 10
        {0.1f, 0.5f, 1, 0.025, 0.5f},  // closer than 1 counts as 1
        {1, 10, 2, 0.5, 0.25f},        // a heavier spring moves less
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weight << " at " << c.distance);
        SpringConstraint& spring = Spring(c.springWeight);
        spring.Push({engine::Vector3(c.distance, 0, 0), c.weight});
        const auto [wait, speed] = FirstMove(spring);
        EXPECT_NEAR(wait, c.wait, kDt + 1e-9);
        EXPECT_NEAR(speed, c.speed * 0.95f, 1e-5f);
        EXPECT_LT(spring.Speed().x, 0.0f) << "away from the wave";
        engine::Object::DestroyImmediate(spring.gameObject());
    }
}

TEST_F(SpringConstraintTest, ThePushedPointSwingsBackToRest) {
    SpringConstraint& spring = Spring(1);
    spring.Push({engine::Vector3(0, 0, -1), 10});
    engine.StepFrames(60, kDt);
    EXPECT_GT((spring.Pos - spring.Origin).magnitude(), 0.0f);
    engine.StepFrames(600, kDt);
    EXPECT_LT((spring.Pos - spring.Origin).magnitude(), 0.01f);
    EXPECT_EQ(spring.transform().position(), spring.Pos);
}

}  // namespace
}  // namespace delve
