// Shown sets by lifetime chunk, set completeness, and the set bonuses per kind.
#include "economy/gear/GearSetCollectionRunner.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomScripted.h"
#include "tests/economy/gear/GearTestSupport.h"

namespace delve {
namespace {

// Each test sets player data, calls Scene to build the runners, and then reads what `sets`
// reports. Data written before Scene acts as the loaded save, and data written after it acts as
// progress in the session. The unlock tests depend on which side of that call a change falls.
class GearSetCollectionRunnerTest : public testing::GearTest {};

// The unlock chunks are 0, 10 and 25, and a set shows as soon as the chunk equals its own.
// NextSetUnlockAt holds the first chunk not yet reached, or -1 once no set is left, as at chunk
// 25.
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
    // Rows 0 and 2 (chunks 0 and 5) are both at or below 20, so counting the matching rows would
    // give 2. The count stops at row 1, which needs 30, and gives 1.
    EXPECT_EQ(GearSetCollectionRunner::GetMaxSetsToShow(20), 1);
}

// Chunk 10 shows two sets of three gears, so six are needed. The gears themselves stay uncrafted
// here: the flag compares the LifetimeGears counter with that number and does not look at levels.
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
    // MaxAllLevel is the lowest level in the set and MaxAnyLevel the highest, so levels 3, 3, 0
    // give 0 and 3. The bonus needs a lowest level of at least 1 and stays at the factor 1 until
    // then.
    EXPECT_EQ(set.MaxAllLevel.Value(), 0);
    EXPECT_EQ(set.MaxAnyLevel.Value(), 3);
    EXPECT_EQ(sets->BonusMult[static_cast<int>(BonusTypeEnum::AllDamage)].Value(), 1.0f);
    Gear(2).Level.Value(1);
    EXPECT_EQ(set.MaxAllLevel.Value(), 1);
    EXPECT_EQ(sets->BonusMult[static_cast<int>(BonusTypeEnum::AllDamage)].Value(), 1.5f);
}

// The lowest level of no gears must come out as 0. If an empty set counted as complete, set 2
// would grant its BossTimeX5 to everybody. BossTime is an added bonus, so its neutral value is 0
// and not 1.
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
    // Some of these gears boost TapDamage themselves, but gear boosts do not enter the sets' own
    // multipliers, so this one stays at 1.
    EXPECT_EQ(sets->BonusMult[static_cast<int>(BonusTypeEnum::TapDamage)].Value(), 1.0f);
    // Combined: the set product times the stacked gear boosts (1 + 0.1 + 0.2 + 0.5).
    const float boosts = GearBoostRunner::Instance()->BonusMult[allDamage].Value();
    EXPECT_FLOAT_EQ(boosts, 1.8f);
    // The comparison is exact, so the expected value is built from the float that was read. A
    // literal 1.8 as a double differs slightly from 1.8f widened to double.
    EXPECT_EQ(bonuses->BonusMult[allDamage].Value(),
              BigDouble(1.0) * BigDouble(static_cast<double>(boosts)) * BigDouble(3.0));
}

TEST_F(GearSetCollectionRunnerTest, ReachingAnUnlockChunkPublishesTheNewSetsGearsOnce) {
    Data().LifetimeChunk.Value(9);
    Scene();
    std::vector<std::vector<int>> published;
    auto subscription =
        sets->SetUnlocked.Subscribe([&](const std::vector<int>& g) { published.push_back(g); });
    // The stream holds nothing after loading at chunk 9, so every entry in `published` comes from
    // the two chunk changes below.
    EXPECT_FALSE(sets->SetUnlocked.HasValue());
    Data().LifetimeChunk.Value(10);
    Data().LifetimeChunk.Value(11);
    EXPECT_EQ(published, (std::vector<std::vector<int>>{{3, 4, 5}}));
    // The lookup matches the unlock chunk exactly: 10 finds set 1's gears, while 11 finds none
    // even though set 1 is already shown.
    EXPECT_EQ(sets->GetUnlockedGears(10), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(sets->GetUnlockedGears(11).empty());
}

TEST_F(GearSetCollectionRunnerTest, ASaveAlreadyPastAnUnlockPublishesNothing) {
    Data().LifetimeChunk.Value(12);
    Scene();
    EXPECT_FALSE(sets->SetUnlocked.HasValue());
}

TEST_F(GearSetCollectionRunnerTest, AJumpPastSeveralUnlocksPublishesEveryNewGear) {
    Data().LifetimeChunk.Value(0);
    Scene();
    Data().LifetimeChunk.Value(30);  // sets 1 and 2; set 2 has no gears
    // Value reads only the latest publication. A separate, empty list for set 2 after set 1's
    // would replace {3, 4, 5} and fail here.
    EXPECT_EQ(sets->SetUnlocked.Value(), (std::vector<int>{3, 4, 5}));
}

// The scripted draw is a position among the candidates, not a gear index. With levels 0, 2, 2, 3,
// 1, 0 and a maximum of 3, gear 3 is out and the highest level left is 2. The candidates are then
// gears 1 and 2, and position 1 picks gear 2.
TEST_F(GearSetCollectionRunnerTest, RandomPicksDrawAmongTheirCandidates) {
    struct Case {
        const char* name;
        std::vector<int> levels;
        bool highest;    // GetRandomHighestGear, else GetRandomUnlockableGear
        int candidates;  // the draw's range; 0: no draw, no gear
        int drawn;       // the position drawn
        int expected;    // the gear picked
    };
    const std::vector<Case> cases = {
        {"uncrafted gears of both sets", {1, 0, 2, 0, 3, 0}, false, 3, 2, 5},
        {"no uncrafted gear", {1, 1, 1, 1, 1, 1}, false, 0, 0, -1},
        {"the highest below the maximum", {0, 2, 2, 3, 1, 0}, true, 2, 1, 2},
        {"all at the maximum", {3, 3, 3, 3, 3, 3}, true, 0, 0, -1},
        {"none crafted: all at level 0", {0, 0, 0, 0, 0, 0}, true, 6, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a fresh economy. Scene appends its levels to GearStates, so without the
        // clear gears 0 to 5 would keep the levels of the first case. The two Construct calls
        // repeat what the fixture's constructor does before Scene.
        SingletonManager::ReleaseAll();
        Data().GearStates.clear();
        EconomyHelpers::Construct();
        FundRunner::Construct();
        Scene(c.levels);
        const std::vector<GearSetRunner*> offer = {&sets->GetOrCreateGearSetRunner(0),
                                                   &sets->GetOrCreateGearSetRunner(1)};
        engine::RandomScripted random;
        if (c.candidates > 0) random.PushInt(c.drawn);
        engine::RandomScope scope(random);
        GearRunner* picked = c.highest ? GearSetCollectionRunner::GetRandomHighestGear(offer)
                                       : GearSetCollectionRunner::GetRandomUnlockableGear(offer);
        EXPECT_EQ(picked != nullptr ? picked->GearIndex : -1, c.expected);
        // An empty candidate list must return null without touching the random source, so the
        // number of recorded draws is checked as well as the result.
        ASSERT_EQ(random.IntRanges().size(), c.candidates > 0 ? 1u : 0u);
        if (c.candidates > 0) {
            EXPECT_EQ(random.IntRanges()[0].min, 0);
            EXPECT_EQ(random.IntRanges()[0].maxExclusive, c.candidates);
        }
    }
}

}  // namespace
}  // namespace delve
