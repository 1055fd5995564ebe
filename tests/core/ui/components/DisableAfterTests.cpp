// An element that hides itself a while after each time it is shown.
#include "core/ui/components/DisableAfter.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {
namespace {

TEST(DisableAfterTest, EachShowingHidesTheElementAfterItsTimeAndAnEarlierHideEndsTheWait) {
    engine::Engine engine;
    engine::GameObject& notice = engine::GameObject::Create("Notice");
    notice.SetActive(false);
    const DisableAfter& after = notice.AddComponent<DisableAfter>(1.0f);
    EXPECT_EQ(after.GetSeconds(), 1.0f);
    notice.SetActive(true);
    engine.StepFrames(55);
    EXPECT_TRUE(notice.activeSelf());
    engine.StepFrames(10);
    EXPECT_FALSE(notice.activeSelf()) << "hidden a second after it was shown";

    // Hidden early and shown again: the wait starts over.
    notice.SetActive(true);
    engine.StepFrames(30);
    notice.SetActive(false);
    notice.SetActive(true);
    engine.StepFrames(50);
    EXPECT_TRUE(notice.activeSelf()) << "the first wait ended with the early hide";
    engine.StepFrames(15);
    EXPECT_FALSE(notice.activeSelf());
}

}  // namespace
}  // namespace delve
