// The bookkeeping of taps on blocks: the counted tap, the key and berry drops past their tutorial
// goal and within their chances, a boss tap that only enters the ring, and the ring of the last
// eight tapped blocks from which the main hero takes its target.
#include "world/drops/BlockSwipeRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/settings/GameSettings.h"
#include "economy/heroes/HeroStateFactory.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/skills/TapBoostRunner.h"
#include "economy/skills/SkillRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomScripted.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "state/enums/BoosterEnum.h"
#include "state/enums/SkillsEnum.h"
#include "tests/economy/heroes/HeroTestSupport.h"
#include "world/blocks/IBlock.h"

namespace delve {
namespace {

// A tappable thing at a place, tapped a chosen time ago.
class FakeBlock : public engine::Behaviour, public IBlock {
public:
    static constexpr bool kCloneable = false;
    void CauseDamage(const BigDouble&) override {}
    [[nodiscard]] engine::Vector3 Position() const override { return transform().position(); }
    [[nodiscard]] bool IsActive() const override { return gameObject().activeInHierarchy(); }
    [[nodiscard]] std::int32_t ApproximateSize() const override { return 1; }
    [[nodiscard]] float TimeSinceLastSwipe() const override { return since; }
    float since = 0.0f;
};

class BlockSwipeRunnerTest : public testing::HeroTest {
protected:
    BlockSwipeRunnerTest() {
        Table("tutorial_goals",
              "ID\tAppleID\tGoogleID\tTask\tParameter\tHeroLevelReq\tStar1\tStar2\tStar3\tStar4\t"
              "Star5\n"
              "T.Welcome\t\t\tTriggered\t\t0\t1\t-1\t-1\t-1\t-1\n"
              "T.Keys\t\t\tTriggered\t\t0\t1\t-1\t-1\t-1\t-1\n"
              "T.Berries\t\t\tTriggered\t\t0\t1\t-1\t-1\t-1\t-1\n");
        GameSettings::Instance().TutorialStepReqForKeys = "T.Keys";
        GameSettings::Instance().TutorialStepReqForBerries = "T.Berries";
        FundRunner::Construct();
        Data().TutorialStep.Value(0);
        Data().Keys.Value(0);
    }

    FakeBlock& Block(const engine::Vector3& at, float since = 0.0f) {
        FakeBlock& block = engine::GameObject::Create("block").AddComponent<FakeBlock>();
        block.transform().SetPosition(at);
        block.since = since;
        return block;
    }

    engine::RandomScripted random;
    engine::RandomScope scope{random};
};

TEST_F(BlockSwipeRunnerTest, TheTutorialGoalsNameWhereKeysAndBerriesMayStartToDrop) {
    BlockSwipeRunner& runner = BlockSwipeRunner::Construct();
    EXPECT_EQ(runner.KeyTutorialIndex(), 1);
    EXPECT_EQ(runner.BerryTutorialIndex(), 2);
    SingletonManager::ReleaseAll();
    GameSettings::Instance().TutorialStepReqForKeys = "T.NoSuchGoal";
    FundRunner::Construct();
    EXPECT_EQ(BlockSwipeRunner::Construct().KeyTutorialIndex(), -1) << "open from the start";
}

TEST_F(BlockSwipeRunnerTest, ATapIsCountedAndRollsOnlyTheDropsItsTutorialStepAllows) {
    BlockSwipeRunner& runner = BlockSwipeRunner::Construct();
    FakeBlock& block = Block({1, 0, 2});
    struct Case {
        int step;
        float keyRoll;    // < 0: no key roll expected
        float berryRoll;  // < 0: no berry roll expected
        float keyBooster;
        bool key, berry;
    };
    const Case cases[] = {
        {0, -1, -1, 1, false, false},         // before both goals: nothing drawn
        {1, 0.0005f, -1, 1, true, false},     // at the chance: a key
        {1, 0.0006f, -1, 1, false, false},    // just above it: none
        {1, 0.0009f, -1, 2, true, false},     // a key booster of 2 doubles the chance
        {2, 1.0f, 0.00025f, 1, false, true},  // past the berry goal: a berry at its chance
        {2, 0.0f, 0.00026f, 1, true, false},  // a roll of 0 always drops
    };
    std::int64_t taps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " key roll " + std::to_string(c.keyRoll));
        Data().TutorialStep.Value(c.step);
        Data().BoostersEffect[static_cast<std::size_t>(BoosterEnum::KeyDropChance)].Value(
            c.keyBooster);
        if (c.keyRoll >= 0) random.PushFloat(c.keyRoll);
        if (c.berryRoll >= 0) random.PushFloat(c.berryRoll);
        if (c.berry) random.PushInt(1);  // the companion it feeds
        const int keys = Data().Keys.Value();
        const std::int64_t berries = Data().LifetimeBerries.Value();
        int keyPushes = 0;
        int berryPushes = 0;
        const auto k = runner.SwipeFoundKey.Skip(1).Subscribe([&](bool) { ++keyPushes; });
        const auto b = runner.SwipeFoundBerry.Skip(1).Subscribe([&](bool) { ++berryPushes; });
        runner.BlockSwipe(block);
        EXPECT_TRUE(random.Exhausted());
        EXPECT_EQ(FundRunner::Instance()->PendingTaps(), ++taps);
        EXPECT_EQ(Data().Keys.Value(), keys + (c.key ? 1 : 0));
        EXPECT_EQ(keyPushes, c.key ? 1 : 0) << "pushed again even when already true";
        EXPECT_EQ(Data().LifetimeBerries.Value(), berries + (c.berry ? 1 : 0));
        EXPECT_EQ(berryPushes, c.berry ? 1 : 0);
        k.Dispose();
        b.Dispose();
    }
}

TEST_F(BlockSwipeRunnerTest, ABerryGoesToARandomUnlockedCompanion) {
    Data().TutorialStep.Value(2);
    GameSettings::Instance().KeyChanceFromSwipe = 0.0f;
    BlockSwipeRunner& runner = BlockSwipeRunner::Construct();
    FakeBlock& block = Block({0, 0, 0});
    struct Case {
        int lifetimeChunk, unlocked, drawn;
    };
    // The main hero and companion 1 from the start, 2 from chunk 10, 3 from chunk 30.
    const Case cases[] = {{0, 2, 1}, {12, 3, 2}, {40, 4, 3}};
    for (const Case& c : cases) {
        Data().LifetimeChunk.Value(c.lifetimeChunk);
        const std::int64_t before =
            HeroStateFactory::GetOrCreateHeroState(c.drawn).UnusedBerries.Value();
        random.PushFloat(1.0f);
        random.PushFloat(0.0f);
        random.PushInt(c.drawn);
        runner.BlockSwipe(block);
        ASSERT_FALSE(random.IntRanges().empty());
        EXPECT_EQ(random.IntRanges().back().min, 1) << "never the main hero";
        EXPECT_EQ(random.IntRanges().back().maxExclusive, c.unlocked);
        EXPECT_EQ(HeroStateFactory::GetOrCreateHeroState(c.drawn).UnusedBerries.Value(),
                  before + 1);
    }
}

TEST_F(BlockSwipeRunnerTest, ABossTapIsNotCountedDropsNothingButEntersTheRing) {
    Data().TutorialStep.Value(2);
    BlockSwipeRunner& runner = BlockSwipeRunner::Construct();
    FakeBlock& boss = Block({0, 2, 1});
    runner.BossSwipe(boss);  // a draw would throw: nothing is scripted
    EXPECT_EQ(FundRunner::Instance()->PendingTaps(), 0);
    EXPECT_EQ(runner.GetClosestBlockInBufferPreferPrev({0, 0, 0}, 1.0f), &boss);
}

TEST_F(BlockSwipeRunnerTest, TheTargetIsThePreviousOneWhileItQualifiesElseTheNearestRecentOne) {
    GameSettings::Instance().KeyChanceFromSwipe = 0.0f;
    BlockSwipeRunner& runner = BlockSwipeRunner::Construct();
    FakeBlock& far = Block({8, 0, 0});
    FakeBlock& near = Block({1, 0, 0});
    FakeBlock& stale = Block({0, 0, 0}, 5.0f);
    for (FakeBlock* b : {&far, &near, &stale}) runner.BlockSwipe(*b);
    EXPECT_EQ(runner.GetClosestBlockInBufferPreferPrev({0, 0, 0}, 1.0f), &near)
        << "the nearest within the time limit";
    far.since = 0.0f;
    EXPECT_EQ(runner.GetClosestBlockInBufferPreferPrev({9, 0, 0}, 1.0f), &near)
        << "the previous target wins over a nearer one";
    near.since = 2.0f;
    EXPECT_EQ(runner.GetClosestBlockInBufferPreferPrev({9, 0, 0}, 1.0f), &far);
    far.since = 2.0f;
    EXPECT_EQ(runner.GetClosestBlockInBufferPreferPrev({9, 0, 0}, 1.0f), nullptr);

    // Eight later taps push the first three out of the ring.
    far.since = 0.0f;
    FakeBlock& other = Block({20, 0, 0});
    for (int i = 0; i < BlockSwipeRunner::kRingSize; ++i) runner.BlockSwipe(other);
    EXPECT_EQ(runner.GetClosestBlockInBufferPreferPrev({9, 0, 0}, 1.0f), &other);

    // A new chunk empties the ring; a destroyed block is never handed out.
    runner.BlockSwipe(near);
    near.since = 0.0f;
    Data().MainChunk.Value(Data().MainChunk.Value() + 1);
    EXPECT_EQ(runner.GetClosestBlockInBufferPreferPrev({0, 0, 0}, 1.0f), nullptr);
    runner.BlockSwipe(near);
    engine::Object::DestroyImmediate(near.gameObject());
    EXPECT_EQ(runner.GetClosestBlockInBufferPreferPrev({0, 0, 0}, 1.0f), nullptr);
}

TEST_F(BlockSwipeRunnerTest, DuringTheTapBoostTapsDropDynamiteWithinItsChance) {
    SkillCollectionRunner& skills = SkillCollectionRunner::Construct();
    TapBoostRunner::Construct();
    BlockSwipeRunner& runner = BlockSwipeRunner::Construct();
    std::vector<engine::Vector3> drops;
    const auto subscription = runner.DynamiteDropped.Subscribe(
        [&drops](const engine::Vector3& at) { drops.push_back(at); });
    FakeBlock& block = Block({2, 1, 3});
    runner.BlockSwipe(block);  // no boost: no draw at all
    SkillRunner& boost = skills.GetOrCreateSkillRunner(SkillsEnum::TapBoost);
    boost.ActivateSkill();
    ASSERT_TRUE(boost.Active.Value());
    const float chance = GameSettings::Instance().TapBoostDynamiteChance;
    random.PushFloat(chance);  // a block tap at the chance
    runner.BlockSwipe(block);
    random.PushFloat(std::nextafter(chance, 1.0f));  // just above it
    runner.BlockSwipe(block);
    random.PushFloat(0.0f);  // a boss tap rolls it too
    runner.BossSwipe(block);
    EXPECT_TRUE(random.Exhausted());
    EXPECT_EQ(drops, (std::vector<engine::Vector3>{{2, 1, 3}, {2, 1, 3}}));
}

}  // namespace
}  // namespace delve
