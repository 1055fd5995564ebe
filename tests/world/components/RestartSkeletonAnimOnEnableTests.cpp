/*
 * Checks, on a real engine and skeleton, that hiding and showing an object starts the skeleton's
 * named animation again from zero, and that a skeleton given no name keeps what it was playing.
 * Each test builds one figure, advances time, then calls SetActive(false) and SetActive(true) and
 * reads track 0 with no further step, so the restart has to happen inside SetActive itself.
 */
#include "world/components/RestartSkeletonAnimOnEnable.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/animation/SkeletonData.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {
namespace {

using engine::GameObject;

std::shared_ptr<const engine::SkeletonData> Figure() {
    const engine::SkeletonDataResult r = engine::SkeletonData::Parse(
        R"({"bones": [{"name": "root"}], "animations": {"Wave": {"duration": 2.0},
                                                       "Other": {"duration": 1.0}}})");
    EXPECT_EQ(r.error, "");
    return r.data;
}

TEST(RestartSkeletonAnimOnEnableTests, EveryShowPlaysTheSkeletonsAnimationFromItsStart) {
    engine::Engine engine;
    GameObject& figure = GameObject::Create("Figure");
    auto& skeleton = figure.AddComponent<engine::SkeletonAnimation>(Figure(), "Wave", true);
    figure.AddComponent<RestartSkeletonAnimOnEnable>();
    // 30 steps of 0.05 s make 1.5 s: past the 1.0 asserted next, yet short of Wave's 2.0 s end.
    engine.StepFrames(30, 0.05);
    ASSERT_GT(skeleton.state().GetCurrent(0)->trackTime(), 1.0f);

    figure.SetActive(false);
    skeleton.state().SetAnimation(0, "Other", false);  // changed while hidden
    figure.SetActive(true);
    const auto entry = skeleton.state().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "Wave");
    EXPECT_TRUE(entry->loop());
    EXPECT_EQ(entry->trackTime(), 0.0f);
}

TEST(RestartSkeletonAnimOnEnableTests, ASkeletonWithoutAnAnimationNameIsLeftAsItIs) {
    engine::Engine engine;
    GameObject& figure = GameObject::Create("Figure");
    auto& skeleton = figure.AddComponent<engine::SkeletonAnimation>(Figure());
    figure.AddComponent<RestartSkeletonAnimOnEnable>();
    skeleton.state().SetAnimation(0, "Other", false);
    // 4 steps of 0.05 s put Other at 0.2 s of its 1.0 s. It is still playing when hidden, so a
    // restart would show as a track time of zero.
    engine.StepFrames(4, 0.05);
    figure.SetActive(false);
    figure.SetActive(true);
    const auto entry = skeleton.state().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "Other");
    EXPECT_GT(entry->trackTime(), 0.0f);
}

}  // namespace
}  // namespace delve
