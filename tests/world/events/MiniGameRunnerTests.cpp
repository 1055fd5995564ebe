// The villain's mini game: every fifth counted second of his fight he shoots, and 2.2 s later a
// random share of the companions is frozen; freed companions leave the frozen list and may be
// frozen again.
#include "world/events/MiniGameRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock/TickerService.h"
#include "economy/heroes/HeroUnlockRunner.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomScripted.h"
#include "platform/engine/scene/Resources.h"
#include "tests/world/boss/BossTesting.h"
#include "world/creatures/AbstractCreatureController.h"
#include "world/creatures/CreatureCollectionRunner.h"
#include "world/events/ZeVerezController.h"
#include "world/events/ZeVerezRunner.h"

namespace delve {
namespace {

// A companion that only records its freezing; its release is announced as the real one's is.
class FakeCreature : public AbstractCreatureController {
public:
    void Init(int heroIndex, CreatureStateEnum) override { m_heroIndex = heroIndex; }
    [[nodiscard]] engine::Vector3 GetWantedPosition() override { return {}; }
    [[nodiscard]] IBlockFinder* GetBlockFinder() override { return nullptr; }
    void Freeze() override { frozen = true; }
    void UnFreeze() override {
        frozen = false;
        CreatureCollectionRunner::Instance()->UnfrozenCompanionIndex.OnNext(m_heroIndex);
    }
    bool frozen = false;
};

// The villain's fight at chunk 29 with `heroes` heroes unlocked.
class MiniGameTest : public testing::BossTest {
protected:
    MiniGameTest() : scope(random) {
        Data().LifetimePrestiges.Value(1);
        Data().MainChunk.Value(29);
        Data().ZeVerezSpawningLevel.Value(20);
        Data().ZeVerezLevel.Value(29);
    }
    MiniGameRunner& Start(int heroes) {
        std::string rows =
            "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
            "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n";
        for (int h = 0; h < 9; ++h)
            rows += std::to_string(h) + "\tGroundMelee\t" + (h < heroes ? "0" : "100") +
                    "\t5\t2\t1\t1\t1\n";
        Table("heros", rows);
        for (int h = 0; h < 9; ++h)
            engine.Resources().RegisterTemplate(
                CreatureCollectionRunner::kResourcePrefix + std::to_string(h),
                [](engine::GameObject& root) { root.AddComponent<FakeCreature>(); });
        StartFight([this] {
            villain = &ZeVerezRunner::Construct();
            creatures = &CreatureCollectionRunner::Construct();
            HeroUnlockRunner::Construct();
        });
        villain->PostInit();
        // One villain at a time: a figure from an earlier fight goes with its fight.
        if (m_figure != nullptr) engine::Object::DestroyImmediate(*m_figure);
        engine::GameObject& figure = engine::GameObject::Create("ZeVerez");
        m_figure = &figure;
        figure.SetActive(false);
        shooter = &figure.AddComponent<ZeVerezController>();
        MiniGameRunner& game = figure.AddComponent<MiniGameRunner>();
        figure.SetActive(true);
        PlaceBoss(1);
        ClearOrdinaryBlocks();
        engine.StepFrames(70, 1.0 / 60.0);  // past the villain's entrance pause
        return game;
    }
    static void Seconds(int count) {
        for (int i = 0; i < count; ++i) TickerService::MasterTicksSlow().OnNext(kSecond);
    }
    bool Frozen(int hero) {
        return static_cast<FakeCreature*>(creatures->GetOrCreateCreature(hero))->frozen;
    }

    engine::RandomScripted random;
    engine::RandomScope scope;
    ZeVerezRunner* villain = nullptr;
    CreatureCollectionRunner* creatures = nullptr;
    ZeVerezController* shooter = nullptr;

private:
    engine::GameObject* m_figure = nullptr;
};

TEST_F(MiniGameTest, TheVillainShootsThenFreezesAShareOfTheCompanions) {
    MiniGameRunner& game = Start(5);
    ASSERT_TRUE(boss->BossBattleActive.Value());
    Seconds(2);
    EXPECT_NE(shooter->State(), 3);
    Seconds(1);  // the third counted second after the enable
    EXPECT_EQ(shooter->State(), 3) << "the shot";
    EXPECT_TRUE(game.FrozenCompanions().empty()) << "the jelly lands 2.2 s later";

    random.PushInt(2);  // two companions, of 1 to 2 for five heroes
    random.PushInt(0);  // companion 1 of 1, 2, 3, 4
    random.PushInt(1);  // companion 3 of 2, 3, 4
    engine.StepFrames(135, 1.0 / 60.0);
    ASSERT_EQ(random.IntRanges().size(), 3u);
    EXPECT_EQ(random.IntRanges()[0].min, 1);
    EXPECT_EQ(random.IntRanges()[0].maxExclusive, 3);
    EXPECT_EQ(game.FrozenCompanions(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_TRUE(Frozen(1));
    EXPECT_TRUE(Frozen(3));
    EXPECT_FALSE(Frozen(2));

    // A broken jelly frees its companion, which a later attack may freeze again.
    creatures->GetOrCreateCreature(1)->UnFreeze();
    EXPECT_EQ(game.FrozenCompanions(), std::vector<std::int32_t>{3});
    Seconds(5);
    random.PushInt(1);
    random.PushInt(0);  // companion 1 of 1, 2, 4
    engine.StepFrames(135, 1.0 / 60.0);
    EXPECT_EQ(game.FrozenCompanions(), (std::vector<std::int32_t>{3, 1}));
    EXPECT_TRUE(random.Exhausted());
}

TEST_F(MiniGameTest, NoAttackWithoutACompanionLeftToFreezeOrOutsideTheFight) {
    struct Case {
        int heroes;
        bool shoots;
    };
    const Case cases[] = {{1, false}, {9, true}};
    MiniGameRunner* game = nullptr;
    for (const Case& c : cases) {
        SingletonManager::ReleaseAll();
        game = &Start(c.heroes);
        Seconds(3);
        EXPECT_EQ(shooter->State() == 3, c.shoots) << c.heroes << " heroes";
        EXPECT_EQ(game->LastAttackSince(), 0) << "the counter runs either way";
        if (!c.shoots) continue;
        for (int i = 0; i < 5; ++i) random.PushInt(i == 0 ? 4 : 0);  // four of 2 to 4
        engine.StepFrames(135, 1.0 / 60.0);
        EXPECT_EQ(random.IntRanges()[0].min, 2);
        EXPECT_EQ(random.IntRanges()[0].maxExclusive, 5);
        EXPECT_EQ(game->FrozenCompanions().size(), 4u);
    }

    // Once the fight is over the seconds no longer count.
    boss->LoseBossBattle();
    const std::int32_t counted = game->LastAttackSince();
    Seconds(7);
    EXPECT_EQ(game->LastAttackSince(), counted);
}

}  // namespace
}  // namespace delve
