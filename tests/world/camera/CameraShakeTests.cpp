/*
 * Checks how long a blast wave makes the camera shake and how far the shake may displace it. The
 * fixture puts a camera at a raised rest position and runs one engine step before a test sends
 * waves straight to the component or steps through a shake frame by frame.
 */
#include "world/camera/CameraShake.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/damage/BlastWave.h"

namespace delve {
namespace {

class CameraShakeTest : public ::testing::Test {
protected:
    CameraShakeTest() {
        engine::GameObject& camera = engine::GameObject::Create("camera");
        camera.transform().SetLocalPosition(rest);
        shake = &camera.AddComponent<CameraShake>();
        engine.Step(0.01);
    }
    engine::Engine engine;
    engine::Vector3 rest{0, 12, -9};
    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, OnlyWavesHeavierThanOneAndAHalfShakeForATenthOfASecondPerUnit) {
    struct Case {
        float weight;
        float seconds;
    };
    for (const Case c : {Case{1.0f, 0.0f}, Case{1.5f, 0.0f}, Case{2.0f, 0.2f}, Case{4.0f, 0.4f},
                         Case{10.0f, 1.0f}}) {
        SCOPED_TRACE(c.weight);
        // Each case starts with no time left, so the 0 expected for a weight of 1.0 or 1.5 cannot
        // come from an earlier wave.
        shake->DoShake(0.0f);
        shake->OnBlastWave({engine::Vector3::zero(), c.weight});
        EXPECT_FLOAT_EQ(shake->ShakeLeft(), c.seconds);
    }
    shake->OnBlastWave({engine::Vector3::zero(), 2.0f});
    EXPECT_FLOAT_EQ(shake->ShakeLeft(), 0.2f) << "a new wave replaces what was left";
}

TEST_F(CameraShakeTest, TheShakeMovesTheCameraAroundItsRestWithinTheIntensityThenHolds) {
    shake->DoShake(0.2f);
    bool moved = false;
    // Twenty steps of 0.01 s cover exactly the 0.2 s asked for, so each offset is sampled while
    // the shake may still run.
    for (int i = 0; i < 20; ++i) {
        engine.Step(0.01);
        const engine::Vector3 off = shake->transform().localPosition() - rest;
        EXPECT_LE(std::abs(off.x), shake->m_intensity + 1e-6f);
        EXPECT_LE(std::abs(off.y), shake->m_intensity + 1e-6f);
        EXPECT_EQ(off.z, 0.0f);
        moved = moved || off.sqrMagnitude() > 0.0f;
    }
    EXPECT_TRUE(moved);
    engine.StepFrames(5, 0.01);
    const engine::Vector3 held = shake->transform().localPosition();
    engine.StepFrames(10, 0.01);
    EXPECT_EQ(shake->transform().localPosition(), held) << "the last offset stays";
}

}  // namespace
}  // namespace delve
