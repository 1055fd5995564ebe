// The villain's figure: entry then idle, a shot then idle again, the hit effect over the others
// when the boss loses hit points, the exit at the end of the fight, and taps passed to his block.
#include "world/events/ZeVerezController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/animation/SkeletonData.h"
#include "tests/world/boss/BossTesting.h"

namespace delve {
namespace {

class ZeVerezControllerTest : public testing::BossTest {
protected:
    // The villain inside a boss block, with the shipped skeleton.
    ZeVerezController& Place() {
        // The skeleton comes from the source tree, so a file that can't be opened yields empty
        // text and shows up as a parse error in the expectation below.
        std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/boss/ZeVerez.json");
        std::stringstream text;
        text << in.rdbuf();
        const engine::SkeletonDataResult skeleton = engine::SkeletonData::Parse(text.str());
        EXPECT_NE(skeleton.data, nullptr) << skeleton.error;
        BossBlockController& block = PlaceBoss(1);
        engine::GameObject& figure = block.gameObject().AddChild("ZeVerez");
        // Inactive while its components are added, so the controller is not switched on before the
        // skeleton animation is beside it.
        figure.SetActive(false);
        animation = &figure.AddComponent<engine::SkeletonAnimation>(skeleton.data);
        ZeVerezController& villain = figure.AddComponent<ZeVerezController>();
        figure.SetActive(true);
        // One frame lets the figure start; the tests read its state and its entry animation right
        // after this call.
        engine.Step();
        return villain;
    }
    [[nodiscard]] std::string Playing(int track) const {
        // A track with nothing on it gives an empty name, which is how the first test sees that no
        // hit effect plays on track 1.
        auto entry = animation->state().GetCurrent(track);
        return entry ? entry->animationName() : "";
    }
    // Whole frames at 60 a second, the fraction cut off: 0.25 s is 15 frames.
    void Seconds(double s) { engine.StepFrames(static_cast<int>(s * 60.0), 1.0 / 60.0); }

    engine::SkeletonAnimation* animation = nullptr;
};

// The fight is started before the figure is placed, since Place() puts the villain inside that
// fight's boss block.
TEST_F(ZeVerezControllerTest, HeEntersIdlesShootsAndLeavesWhenTheFightEnds) {
    BossBattleRunner& fight = StartFight();
    ZeVerezController& villain = Place();
    EXPECT_EQ(villain.State(), 0);
    EXPECT_EQ(Playing(0), "ZeVerez_Entry");
    Seconds(2.0);  // the entry, at a speed of 0.9 to 1.1
    EXPECT_EQ(villain.State(), 1);
    EXPECT_EQ(Playing(0), "ZeVerez_Idle");
    const float speed = animation->state().GetCurrent(0)->timeScale;
    EXPECT_GE(speed, 0.9f);
    EXPECT_LE(speed, 1.1f);

    villain.Shoot();
    EXPECT_EQ(Playing(0), "_Shooting");
    Seconds(1.3);
    EXPECT_EQ(Playing(0), "ZeVerez_Idle") << "back to idle after the shot";

    // The battle becomes active only with the ordinary blocks out of the way, and the hit point
    // steps below rely on an active battle.
    ClearOrdinaryBlocks();
    ASSERT_TRUE(fight.BossBattleActive.Value());
    fight.BossCurrentHP.Value(fight.BossCurrentHP.Value() - BigDouble(25.0));
    EXPECT_EQ(Playing(1), "") << "the first sample only sets the mark";
    Seconds(0.25);
    fight.BossCurrentHP.Value(fight.BossCurrentHP.Value() - BigDouble(25.0));
    EXPECT_EQ(Playing(1), "HitEffect");
    EXPECT_EQ(Playing(0), "ZeVerez_Idle") << "played over the idle";

    // No frame is stepped after the loss, so the exit has to begin within this call.
    fight.LoseBossBattle();
    EXPECT_EQ(villain.State(), 2);
    EXPECT_EQ(Playing(0), "ZeVerez_Exit");
}

TEST_F(ZeVerezControllerTest, ATapOnHimIsATapOnHisBlock) {
    BossBattleRunner& fight = StartFight();
    ZeVerezController& villain = Place();
    ClearOrdinaryBlocks();
    // Held as a value of its own, so the tap can't change it; read after the blocks are cleared,
    // so only the tap lies between the two readings.
    const BigDouble before = fight.BossCurrentHP.Value();
    villain.OnSwipe();
    EXPECT_LT(fight.BossCurrentHP.Value(), before);
}

}  // namespace
}  // namespace delve
