/*
 * Drives a companion's screen view inside the running "Main" scene and reads back which clip each
 * animation track holds. SetUp builds the view around a skeleton graphic, the tests change the
 * hero's tier, and Track reports the outcome. Outside the transition, track 0 holds Idle and track
 * 1 the pose of the tier; the steady display and the evolution routine differ in the "Ui" ending
 * of the pose name.
 */
#include "world/creatures/CreatureUIController.h"

#include <gtest/gtest.h>

#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/animation/SkeletonData.h"
#include "platform/engine/scene/GameObject.h"
#include "scenes/creatures/CreatureTemplates.h"
#include "tests/world/creatures/CreatureSceneTesting.h"

namespace delve {
namespace {

// Companion 1 drawn in a screen over its shipped clips.
class CreatureUITest : public testing::CreatureSceneTest {
protected:
    void SetUp() override {
        EnterMainAt(0);
        engine::GameObject& o = engine::GameObject::Create("CompanionView");
        graphic = &o.AddComponent<engine::SkeletonAnimation>(
            engine::SkeletonData::Load(engine.Resources(), scenes::CreatureClipPath(1)).data);
        view = &o.AddComponent<CreatureUIController>(graphic, 1);
        hero = HeroTeamRunner::Instance()->GetOrCreateHeroRunner(1);
        engine.Step();
    }
    [[nodiscard]] std::string Track(int track) const {
        // An empty track has no entry, so the entry is tested before its name is read.
        const auto entry = graphic->state().GetCurrent(track);
        return entry ? entry->animationName() : "<none>";
    }
    engine::SkeletonAnimation* graphic = nullptr;
    CreatureUIController* view = nullptr;
    HeroRunner* hero = nullptr;
};

TEST_F(CreatureUITest, TheSteadyDisplayShowsTheTiersInterfacePose) {
    struct Case {
        int tier;
        const char* pose;
    };
    // The pose number is the tier less one, held between 0 and 3: tier 3 gives Level2Ui, tier 0
    // stays at Level0Ui and tier 6 at Level3Ui.
    for (const Case c : {Case{0, "Level0Ui"}, Case{1, "Level0Ui"}, Case{3, "Level2Ui"},
                         Case{4, "Level3Ui"}, Case{6, "Level3Ui"}}) {
        SCOPED_TRACE(c.tier);
        hero->Tier.Value(c.tier);
        EXPECT_EQ(Track(0), "Idle");
        EXPECT_EQ(Track(1), c.pose);
    }
}

TEST_F(CreatureUITest, TheEvolutionGoesFromTheOldPoseThroughTheTransitionToTheNewOne) {
    hero->Tier.Value(2);
    view->StartRoutine(view->EvolutionAnimations());
    EXPECT_EQ(Track(0), "Idle");
    EXPECT_EQ(Track(1), "Level0");
    // At 60 frames a second the old pose ends near frame 90, so the checks at 85 and 95 frames lie
    // on either side of the change.
    engine.StepFrames(85);
    EXPECT_EQ(Track(1), "Level0") << "the old pose for a second and a half";
    engine.StepFrames(10);
    EXPECT_EQ(Track(0), "Transition_Level0to1");
    engine.StepFrames(100);
    EXPECT_EQ(Track(0), "Idle");
    EXPECT_EQ(Track(1), "Level1") << "not the steady display's Level1Ui";
}

}  // namespace
}  // namespace delve
