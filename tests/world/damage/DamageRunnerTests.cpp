#include "world/damage/DamageRunner.h"

#include <gtest/gtest.h>

#include "economy/heroes/HeroDamageRunner.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "tests/world/creatures/CreatureSceneTesting.h"
#include "world/blocks/BlockController.h"
#include "world/input/WorldLayers.h"

namespace delve {
namespace {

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
    damage->HeroHit(HeroTeamRunner::NumHeroes(), target);
    EXPECT_EQ(target->HitPoints.Value(), before) << "no target or no hero: no damage";

    HeroDamageRunner& hero = *HeroTeamRunner::Instance()->GetOrCreateHeroDamageRunner(1);
    hero.SceneEnterHappened();
    engine.StepFrames(30);  // half a second of real time since the hero entered
    damage->HeroHit(1, target);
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
