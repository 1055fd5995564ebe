/*
 * Taps a plant and follows its wobble both on the controller and in the material of its renderer,
 * stepping the engine by hand.
 */
#include "world/feedback/VegetationController.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {
namespace {

TEST(VegetationControllerTest, ATapWobblesThePlantWhichCalmsWithinTwoSecondsAndASecondTapRestarts) {
    engine::Engine engine;
    engine::GameObject& o = engine::GameObject::Create("plant");
    auto& renderer = o.AddComponent<engine::MeshRenderer>();
    auto& plant = o.AddComponent<VegetationController>();
    engine.Step(0.1);
    EXPECT_EQ(plant.Amplitude(), 0.0f) << "still until tapped";
    plant.OnSwipe();
    engine.Step(0.1);
    EXPECT_EQ(renderer.material().GetFloat(VegetationController::kAmplitude), 1.0f);
    // With the step above this makes ten of 0.1 s since the tap, taking 1.0 down to 0.5, or 0.05 a
    // step.
    engine.StepFrames(9, 0.1);
    EXPECT_NEAR(plant.Amplitude(), 0.5f, 1e-4f);
    plant.OnSwipe();
    EXPECT_EQ(plant.Amplitude(), 1.0f);
    // 21 such steps carry 1.0 just past zero. The material shows the amplitude from before the
    // step's loss, as the 1.0 above does, hence its margin of 0.05.
    engine.StepFrames(21, 0.1);
    EXPECT_LE(plant.Amplitude(), 0.0f);
    EXPECT_LE(renderer.material().GetFloat(VegetationController::kAmplitude), 0.05f);
}

}  // namespace
}  // namespace delve
