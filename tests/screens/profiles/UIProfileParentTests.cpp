// The profile parents: the picture path made of a prefix and the item's index or member name,
// the picture loaded under the parent when it starts, and nothing without a context or template.
#include "screens/profiles/UIProfileParent.h"

#include <gtest/gtest.h>

#include "economy/gear/GearRunnerContext.h"
#include "screens/profiles/UIGearProfileParent.h"
#include "screens/profiles/UIGearProfileParent3d.h"
#include "screens/profiles/UIGearProfileParentGrayscale.h"
#include "screens/profiles/UIGoalProfileParent.h"
#include "state/tables/goals/PlayerGoalConfig.h"
#include "tests/screens/ScreenTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;

class UIProfileParentTest : public testing::ScreenTest {
protected:
    UIProfileParentTest() { Scene(); }
    // A gear card with a picture anchor of type T; installed as a made card is.
    template <class T>
    T& GearCard(int gear) {
        GameObject& card = ui::RectTransform::Create("Card", canvas).gameObject();
        card.AddComponent<GearRunnerContext>(gear);
        T& anchor = ui::RectTransform::Create("Picture", &card).gameObject().AddComponent<T>();
        properties->InstallContexts(card, nullptr);
        return anchor;
    }
};

TEST_F(UIProfileParentTest, AGearPictureIsTheTemplateOfItsFamilyAndIndex) {
    Counted("UI/GearItemProfiles/GearProfile.5");
    Counted("UI/GearItemProfilesGrayscale/GearProfile.5");
    auto& plain = GearCard<UIGearProfileParent>(5);
    auto& gray = GearCard<UIGearProfileParentGrayscale>(5);
    auto& solid = GearCard<UIGearProfileParent3d>(5);  // no such template
    EXPECT_EQ(solid.ProfilePath(), "UI/GearItemProfiles3D/GearProfile.5");
    engine.Step();
    EXPECT_EQ(plain.gameObject().childCount(), 1);
    EXPECT_EQ(gray.gameObject().childCount(), 1);
    EXPECT_EQ(solid.gameObject().childCount(), 0);
    // Made plainly: its own contexts are not installed by the parent.
    EXPECT_FALSE(plain.gameObject().GetChild(0)->GetComponent<testing::MadeWith>()->installed());
    // Never rebuilt.
    engine.StepFrames(3);
    EXPECT_EQ(built["UI/GearItemProfiles/GearProfile.5"], 1);
}

TEST_F(UIProfileParentTest, WithoutItsContextAParentShowsNothing) {
    Counted("UI/GearItemProfiles/GearProfile.0");
    GameObject& lone = ui::RectTransform::Create("Lone", canvas).gameObject();
    auto& anchor = lone.AddComponent<UIGearProfileParent>();
    EXPECT_EQ(anchor.ProfilePath(), std::nullopt);
    engine.Step();
    EXPECT_EQ(lone.childCount(), 0);
}

TEST_F(UIProfileParentTest, AGoalPictureNamesItsTaskAndForSomeTasksItsParameter) {
    struct Case {
        PlayerGoalTask task;
        int parameter;
        const char* path;
    };
    const Case cases[] = {
        {PlayerGoalTask::HeroLevel, 5, "UI/GoalCardProfiles/GoalProfile.HeroLevel.5"},
        {PlayerGoalTask::AmountSkillUsed, 2, "UI/GoalCardProfiles/GoalProfile.AmountSkillUsed.TapBoost"},
        {PlayerGoalTask::TapBlocks, 15, "UI/GoalCardProfiles/GoalProfile.TapBlocks"},
    };
    for (const Case& c : cases) {
        PlayerGoalConfig goal;
        goal.Task = c.task;
        goal.Parameter = c.parameter;
        EXPECT_EQ(UIGoalProfileParent::PathOf(goal), c.path);
    }
}

}  // namespace
}  // namespace delve
