// Shown sets by lifetime chunk, set completeness, and the set bonuses per kind.
#include "economy/gear/GearSetCollectionRunner.h"

#include <gtest/gtest.h>

#include "tests/economy/gear/GearTestSupport.h"

namespace delve {
namespace {

class GearSetCollectionRunnerTest : public testing::GearTest {};

TEST_F(GearSetCollectionRunnerTest, SetsAreShownInTableOrderByLifetimeChunk) {
    Scene();
    struct Case {
        int chunk;
        int shown;
        int next;
        bool all;
    };
    const Case cases[] = {
        {9, 1, 10, false},
        {10, 2, 25, false},
        {25, 3, -1, true},
    };
    for (const Case& c : cases) {
        Data().LifetimeChunk.Value(c.chunk);
        EXPECT_EQ(sets->MaxSetsToShow.Value(), c.shown) << c.chunk;
        EXPECT_EQ(sets->NextSetUnlockAt.Value(), c.next) << c.chunk;
        EXPECT_EQ(sets->AllSetsUnlocked.Value(), c.all) << c.chunk;
    }
    // A later row stays hidden behind an earlier row above the chunk.
    Table("gear_set",
          "SetIndex\tChunkUnlockLevel\tBonus\n0\t0\tAllDamageX1.5\n1\t30\tAllDamageX2\n"
          "2\t5\tBossTimeX5\n");
    EXPECT_EQ(GearSetCollectionRunner::GetMaxSetsToShow(20), 1);
}

TEST_F(GearSetCollectionRunnerTest, EveryShownGearCraftedMeansAllAvailableGearsUnlocked) {
    Data().LifetimeChunk.Value(10);
    Data().LifetimeGears.Value(5);
    Scene();
    EXPECT_FALSE(sets->AllAvailableGearsUnlocked.Value());
    Data().LifetimeGears.Value(6);
    EXPECT_TRUE(sets->AllAvailableGearsUnlocked.Value());
}

TEST_F(GearSetCollectionRunnerTest, ASetIsCompleteOnlyWithAllItsGearsCrafted) {
    Scene({3, 3, 0});
    GearSetRunner& set = sets->GetOrCreateGearSetRunner(0);
    ASSERT_EQ(set.GearRunners.size(), 3u);
    EXPECT_EQ(set.MaxAllLevel.Value(), 0);
    EXPECT_EQ(set.MaxAnyLevel.Value(), 3);
    EXPECT_EQ(sets->BonusMult[static_cast<int>(BonusTypeEnum::AllDamage)].Value(), 1.0f);
    Gear(2).Level.Value(1);
    EXPECT_EQ(set.MaxAllLevel.Value(), 1);
    EXPECT_EQ(sets->BonusMult[static_cast<int>(BonusTypeEnum::AllDamage)].Value(), 1.5f);
}

TEST_F(GearSetCollectionRunnerTest, ASetWithoutGearsGrantsNothing) {
    Scene();
    GearSetRunner& empty = sets->GetOrCreateGearSetRunner(2);
    EXPECT_TRUE(empty.GearRunners.empty());
    EXPECT_EQ(empty.MaxAllLevel.Value(), 0);
    EXPECT_EQ(sets->BonusMult[static_cast<int>(BonusTypeEnum::BossTime)].Value(), 0.0f);
}

TEST_F(GearSetCollectionRunnerTest, CompleteSetsMultiplyTheirBonusesAndReachTheCombinedBonus) {
    Scene({1, 1, 1, 1, 1, 1});
    const int allDamage = static_cast<int>(BonusTypeEnum::AllDamage);
    EXPECT_EQ(sets->BonusMult[allDamage].Value(), 1.5f * 2.0f);
    EXPECT_EQ(sets->BonusMult[static_cast<int>(BonusTypeEnum::TapDamage)].Value(), 1.0f);
    // Combined: the set product times the stacked gear boosts (1 + 0.1 + 0.2 + 0.5).
    const float boosts = GearBoostRunner::Instance()->BonusMult[allDamage].Value();
    EXPECT_FLOAT_EQ(boosts, 1.8f);
    EXPECT_EQ(bonuses->BonusMult[allDamage].Value(),
              BigDouble(1.0) * BigDouble(static_cast<double>(boosts)) * BigDouble(3.0));
}

}  // namespace
}  // namespace delve
