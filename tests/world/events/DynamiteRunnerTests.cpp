// Dynamite: after its fuse every block still inside its blast volume takes the dynamite damage
// once, a blast wave goes out and the stick gives way to its explosion.
#include "world/events/DynamiteRunner.h"

#include <gtest/gtest.h>

#include "core/helpers/EntityPoolManager.h"
#include "core/registries/BindingManager.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/skills/TapBoostRunner.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "scenes/boss/BossTemplates.h"
#include "scenes/world/BlockTemplates.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/world/blocks/BlockTestHost.h"
#include "tests/world/boss/BossTesting.h"
#include "world/blocks/BlockController.h"

namespace delve {
namespace {

// A stick dropped by the tap boost beside a block at blockPosition.
DynamiteRunner* Drop(const engine::Vector3& blockPosition) {
    // The stick lands at blockPosition plus (0.5, 1, -0.5), so a drop by (-0.5, -1, 0.5) lies at
    // the origin. Returns null when the tap boost gives no stick; TapBoostRunner must have been
    // constructed.
    engine::GameObject* stick = TapBoostRunner::Instance()->InstantiateDynamite(blockPosition);
    return stick != nullptr ? stick->GetComponent<DynamiteRunner>() : nullptr;
}

// Stone blocks far stronger than a blast and a main hero of 1 damage, so one blast takes 100.
class DynamiteTest : public testing::EconomyTest {
protected:
    // Order matters: templates are registered before the dynamite one is looked up, and the
    // BindingManager component exists before Construct(), after which Instance() can take the
    // template.
    DynamiteTest() {
        Table("heros",
              "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
              "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
              "0\tGroundMelee\t0\t5\t2\t1\t1\t1\n");
        scenes::RegisterBlockTemplates(engine.Resources());
        scenes::RegisterBossTemplates(engine.Resources(), 0);
        EconomyHelpers::Construct();
        HeroTeamRunner::Construct().GetOrCreateHeroRunner(0)->Level.Value(1);
        TapBoostRunner::Construct();
        EntityPoolManager::Construct();
        engine::GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
        BindingManager::Construct();
        BindingManager::Instance()->DynamiteTemplate =
            engine.Resources().GetTemplate(scenes::kDynamitePath);
        // Three blasts take 300 of 1024, so no block breaks in these tests and the lost hit points
        // can be compared.
        host.blockHP = BigDouble(1024.0);
    }
    // Runs before the base fixture is torn down, so the singleton lets go while the engine is
    // still there.
    ~DynamiteTest() override { BindingManager::Release(); }

    BlockController& Block(const engine::Vector3& at) {
        engine::GameObject* object = engine.Resources().Instantiate("Blocks/StoneCube_1x1", at,
                                                                    engine::Quaternion::identity());
        auto* block = object->GetComponent<BlockController>();
        block->Init(BlockType::Stone);
        return *block;
    }
    // The fuse burns 2 s.
    void Burn(double seconds) { engine.StepFrames(static_cast<int>(seconds * 60.0), 1.0 / 60.0); }

    testing::BlockTestHost host;
};

TEST_F(DynamiteTest, EveryBlockLeftInTheVolumeTakesTheBlastOnceAfterTheFuse) {
    BlockController& near = Block({0, 0, 0});
    BlockController& leaving = Block({1, 0, 0});
    BlockController& far = Block({20, 0, 0});
    const BigDouble full = near.HitPoints.Value();
    DynamiteRunner* stick = Drop({-0.5f, -1.0f, 0.5f});
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->transform().position(), engine::Vector3(0, 0, 0)) << "beside the tapped block";
    Burn(0.5);
    EXPECT_EQ(stick->BlocksInArea(), 2u);
    // The fuse is at 0.5 s of 2. Membership is followed until the blast, so a block moved away now
    // is spared.
    leaving.transform().SetPosition({30, 0, 0});
    Burn(1.0);
    EXPECT_EQ(stick->BlocksInArea(), 1u);
    EXPECT_EQ(near.HitPoints.Value(), full) << "nothing before the fuse ends";

    Burn(0.6);
    EXPECT_EQ(near.HitPoints.Value(), full - BigDouble(100.0));
    EXPECT_EQ(leaving.HitPoints.Value(), full);
    EXPECT_EQ(far.HitPoints.Value(), full);
    EXPECT_EQ(host.blastWeights, std::vector<float>{5.0f});
    // The stick is switched off, not destroyed, so the pointer can still be used for Explosion(),
    // which has its own active state.
    EXPECT_FALSE(stick->gameObject().activeSelf()) << "back to its pool";
    ASSERT_NE(stick->Explosion(), nullptr);
    EXPECT_TRUE(stick->Explosion()->activeSelf());

    // Longer than a whole fuse, so a timer that started over would show as a second loss.
    Burn(3.0);
    EXPECT_EQ(near.HitPoints.Value(), full - BigDouble(100.0)) << "one blast per fuse";
}

TEST_F(DynamiteTest, OverlappingSticksEachHitOnceAndAnEmptyVolumeStillGoesOff) {
    BlockController& block = Block({0, 0, 0});
    const BigDouble full = block.HitPoints.Value();
    const BigDouble blast = DynamiteRunner::DynamiteCurrentDamage();
    ASSERT_EQ(blast, BigDouble(100.0));
    DynamiteRunner* first = Drop({-0.5f, -1.0f, 0.5f});
    // The first two sticks lie at x 0 and x -0.5, both reaching the block, and the third at x 40,
    // far from it.
    DynamiteRunner* second = Drop({-1.0f, -1.0f, 0.5f});
    DynamiteRunner* empty = Drop({39.5f, -1.0f, 0.5f});
    ASSERT_NE(first, second);
    Burn(2.2);
    EXPECT_EQ(block.HitPoints.Value(), full - blast - blast);
    EXPECT_EQ(empty->BlocksInArea(), 0u);
    // Three waves for three sticks: the wave does not depend on finding a block.
    EXPECT_EQ(host.blastWeights.size(), 3u);
    EXPECT_TRUE(empty->Explosion()->activeSelf());

    // A stick taken from the pool again lights a new fuse.
    DynamiteRunner* again = Drop({-0.5f, -1.0f, 0.5f});
    // An explosion shown by an earlier blast must be hidden again on reuse, or it would show
    // before the new fuse ends.
    EXPECT_FALSE(again->Explosion()->activeSelf());
    Burn(2.2);
    EXPECT_EQ(block.HitPoints.Value(), full - blast - blast - blast);
}

// A boss met by a stick on one drop is not hit by the same stick on a later drop far from it.
class DynamiteBossTest : public testing::BossTest {
protected:
    DynamiteBossTest() {
        Table("heros",
              "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
              "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
              "0\tGroundMelee\t0\t5\t2\t1\t1\t1\n");
        scenes::RegisterBossTemplates(engine.Resources(), 0);
        EntityPoolManager::Construct();
        engine::GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
        BindingManager::Construct();
        BindingManager::Instance()->DynamiteTemplate =
            engine.Resources().GetTemplate(scenes::kDynamitePath);
    }
    ~DynamiteBossTest() override { BindingManager::Release(); }
    // Whole frames at 60 a second: 2.2 s is 132 frames, 12 past the fuse of 2 s.
    void Burn(double seconds) { engine.StepFrames(static_cast<int>(seconds * 60.0), 1.0 / 60.0); }
};

TEST_F(DynamiteBossTest, TheBossTakesTheBlastOnlyFromASticksOwnVolume) {
    Data().MainChunk.Value(19);  // a big boss, who outlasts two blasts
    // The hero and the tap boost are made inside the callback, so StartFight() decides at which
    // point of its set-up they appear.
    BossBattleRunner& fight =
        StartFight([] {
            HeroTeamRunner::Construct().GetOrCreateHeroRunner(0)->Level.Value(1);
            TapBoostRunner::Construct();
        });
    BossBlockController& boss = PlaceBoss(1);
    // The tag and the collider are added by hand so that the blast volume can meet the boss as it
    // meets a block.
    boss.gameObject().SetTag(DynamiteRunner::kBlockTag);
    boss.gameObject().AddComponent<engine::BoxCollider>(engine::Vector3(4.0f, 4.0f, 4.0f));
    ClearOrdinaryBlocks();
    ASSERT_TRUE(fight.BossBattleActive.Value());
    const BigDouble full = fight.BossCurrentHP.Value();
    const BigDouble blast = DynamiteRunner::DynamiteCurrentDamage();

    DynamiteRunner* stick = Drop({1.0f, -1.0f, 0.0f});
    Burn(2.2);
    EXPECT_EQ(fight.BossCurrentHP.Value(), full - blast);
    // A boss already beaten could lose nothing more, and the second half would prove nothing.
    ASSERT_TRUE(fight.BossBattleActive.Value());

    DynamiteRunner* again = Drop({40.0f, -1.0f, 0.0f});
    // Another stick would carry no memory of the boss, so the case holds for the same stick alone.
    // It lies at x 40.5 now.
    ASSERT_EQ(again, stick) << "the pool hands the same stick back";
    Burn(2.2);
    // Still one blast down: contacts of the earlier drop must not survive into the next one.
    EXPECT_EQ(fight.BossCurrentHP.Value(), full - blast);
}

}  // namespace
}  // namespace delve
