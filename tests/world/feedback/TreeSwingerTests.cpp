/*
 * Pushes a tree with a wave and compares its speed one frame later with the spring formula worked
 * out by hand.
 */
#include "world/feedback/TreeSwinger.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace delve {
namespace {

TEST(TreeSwingerTest, AHeavierTreeIsPulledBackWithLessForceAndDampedLess) {
    engine::Engine engine;
    struct Case {
        float weight;
        float damping;
    };
    // Both dampings fit 1 - 0.05 / weight: 0.95 for weight 1 and 0.975 for weight 2.
    for (const Case c : {Case{1, 0.95f}, Case{2, 0.975f}}) {
        SCOPED_TRACE(c.weight);
        engine::GameObject& o = engine::GameObject::Create("tree");
        auto& tree = o.AddComponent<TreeSwinger>(c.weight, 2.0f);
        engine.Step(0.01);
        // A wave at the tree's foot, beside it: the top is pushed sideways after 0.1 s.
        tree.Push({engine::Vector3(0, 2, -2), 100.0f});
        // Stops in the frame of the first movement, or after 0.3 s at the latest.
        for (int i = 0; i < 30 && tree.Speed().sqrMagnitude() == 0.0f; ++i) engine.Step(0.01);
        const engine::Vector3 v0 = tree.Speed();
        ASSERT_GT(v0.z, 0.0f);
        // Taken before the next step, as the pull depends on where the top stood then; at rest it
        // is 2 above the foot.
        const engine::Vector3 offset = tree.ParticlePosition() - engine::Vector3(0, 2, 0);
        engine.Step(0.01);
        const engine::Vector3 expected = (v0 + offset * (-1.0f / c.weight)) * c.damping;
        EXPECT_NEAR(tree.Speed().z, expected.z, 1e-5f);
        EXPECT_NE(o.transform().rotation(), engine::Quaternion::identity()) << "the tree leans";
        engine::Object::DestroyImmediate(o);
    }
}

}  // namespace
}  // namespace delve
