/*
 * Sends companion hits and tornado hits into the running "Main" scene and measures what they take
 * from blocks or from a boss. Each test enters at a chunk, picks or plants a target, and compares
 * hit points before and after, or reads the damages a recording boss has stored. Companion damage
 * depends on the time since the hero entered, so frames are run before such a hit.
 */
#include "world/damage/DamageRunner.h"

#include <gtest/gtest.h>

#include "core/registries/BindingManager.h"
#include "core/settings/GameSettings.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/skills/AutoMineRunner.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "tests/world/creatures/CreatureSceneTesting.h"
#include "world/blocks/BlockController.h"
#include "world/camera/CameraController.h"
#include "world/input/WorldLayers.h"

namespace delve {
namespace {

// Stands in for a boss: it stores each damage instead of losing hit points, so it stays active
// however hard it is hit, and the test can count the hits as well as read their size.
class RecordingBoss : public engine::Behaviour, public IBlock {
public:
    void CauseDamage(const BigDouble& damage) override { damages.push_back(damage); }
    [[nodiscard]] engine::Vector3 Position() const override { return transform().position(); }
    [[nodiscard]] bool IsActive() const override { return true; }
    [[nodiscard]] std::int32_t ApproximateSize() const override { return 4; }
    [[nodiscard]] float TimeSinceLastSwipe() const override { return 100.0f; }
    std::vector<BigDouble> damages;
};

class DamageRunnerTest : public testing::CreatureSceneTest {};

TEST_F(DamageRunnerTest, ACompanionHitTakesThePacedDamageToTheTargetsSurroundings) {
    EnterMainAt(25);
    DamageRunner* damage = DamageRunner::Instance();
    ASSERT_NE(damage, nullptr);
    ChunkRunner& chunks = *ChunkRunner::Instance();
    BlockController* target = chunks.Blocks().front();
    const BigDouble before = target->HitPoints.Value();

    damage->HeroHit(1, nullptr);
    // Hero indices run from 0 to NumHeroes() - 1, so this index is the first one without a hero.
    damage->HeroHit(HeroTeamRunner::NumHeroes(), target);
    EXPECT_EQ(target->HitPoints.Value(), before) << "no target or no hero: no damage";

    HeroDamageRunner& hero = *HeroTeamRunner::Instance()->GetOrCreateHeroDamageRunner(1);
    hero.SceneEnterHappened();
    engine.StepFrames(30);  // half a second of real time since the hero entered
    damage->HeroHit(1, target);
    // The hit is paced by elapsed time, so only bounds are checked: more than nothing, and no more
    // than the hero's Damage value.
    const BigDouble lost = before - target->HitPoints.Value();
    EXPECT_GT(lost, BigDouble());
    EXPECT_LE(lost, hero.Damage.Value()) << "at most one second's worth";
}

TEST_F(DamageRunnerTest, AHitWithOnlyTheBossStandingGoesToTheBossInFull) {
    EnterMainAt(0);
    engine::GameObject& o = engine::GameObject::Create("boss");
    o.SetLayer(WorldLayers::kBlocks);
    o.transform().SetPosition({0, 2, 50});
    auto& boss = o.AddComponent<RecordingBoss>();
    // The boss must be registered with the chunk runner before the hit, and is taken out again at
    // the end of the test.
    ChunkRunner::Instance()->RegisterBossBlock(boss);
    HeroTeamRunner::Instance()->GetOrCreateHeroRunner(1)->Level.Value(1);
    engine.StepFrames(90);
    DamageRunner::Instance()->HeroHit(1, &boss);
    ASSERT_EQ(boss.damages.size(), 1u);
    EXPECT_GT(boss.damages[0], BigDouble());
    ChunkRunner::Instance()->UnregisterBossBlock(boss);
}

}  // namespace
}  // namespace delve

namespace delve {
namespace {

TEST_F(DamageRunnerTest, ATornadoHitStrikesTheNearestBlockWithTwentyTimesTheHerosDamage) {
    EnterMainAt(25);
    ChunkRunner& chunks = *ChunkRunner::Instance();
    AutoMineRunner* autoMine = AutoMineRunner::Instance();
    ASSERT_NE(autoMine, nullptr);
    // The search for the nearest block starts at the tornado's damage node if one is bound, else
    // at the camera.
    const engine::Vector3 at =
        BindingManager::Instance()->TornadoDamageNode
            ? BindingManager::Instance()->TornadoDamageNode->transform().position()
            : BindingManager::Instance()->CameraCtrl->transform().position();
    BlockController* nearest = chunks.GetClosestBlock(at, 0);
    ASSERT_NE(nearest, nullptr);
    const BigDouble hero =
        HeroTeamRunner::Instance()->GetOrCreateHeroDamageRunner(0)->Damage.Value();
    // The multiplier is read from the settings, so the expected hit follows a change of the
    // setting.
    const BigDouble hit =
        hero * BigDouble(static_cast<double>(GameSettings::Instance().AutoMineMultiplier));
    // With a hero damage of 5 and a multiplier of 20 the hit is 100, the block gets 300 and is
    // left with 200.
    nearest->HitPoints.Value(hit * BigDouble(3.0));  // it survives the hit
    const BigDouble before = nearest->HitPoints.Value();
    // Time is fed in hundredths of a second, for at most ten seconds, and stops at the first loss,
    // so a single strike is measured.
    for (int i = 0; i < 1000 && nearest->HitPoints.Value() == before; ++i) autoMine->AddTime(0.01);
    const double lost = (before - nearest->HitPoints.Value()).ToDouble();
    EXPECT_NEAR(lost, hit.ToDouble(), 1e-9 * hit.ToDouble());
}

}  // namespace
}  // namespace delve
