// A hero's values derived from its record: lifetime level, found flags, perk unlocks, mini
// milestones, and the feeding of berries.
#include "economy/heroes/HeroRunner.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/common/ScreenCalls.h"
#include "economy/perks/PerkUnlockedInfo.h"
#include "tests/economy/heroes/HeroTestSupport.h"

namespace delve {
namespace {

using HeroRunnerTest = testing::HeroTest;

TEST_F(HeroRunnerTest, TheLifetimeLevelFollowsRisesAndNeverFalls) {
    Scene();
    HeroRunner& hero = Hero(2);
    EXPECT_FALSE(hero.Found.Value());
    EXPECT_FALSE(hero.FoundOnce.Value());
    hero.Level.Value(40);
    hero.Level.Value(0);  // a prestige
    EXPECT_EQ(hero.LifetimeLevel.Value(), 40);
    EXPECT_EQ(Data().HeroStates[2]->LifetimeLevel.Value(), 40);  // the saved record itself
    EXPECT_TRUE(hero.FoundOnce.Value());
    EXPECT_FALSE(hero.Found.Value());
    EXPECT_EQ(hero.ChunkIndex.Value(), 10);
    EXPECT_EQ(hero.BerryIndex.Value(), 2);
}

TEST_F(HeroRunnerTest, PerkUnlocksAndMiniMilestonesArePublishedOncePerRise) {
    Scene();
    HeroRunner& hero = Hero(2);
    hero.Level.Value(9);
    std::vector<PerkUnlockedInfo> perks;
    std::vector<BonusMultConfig> milestones;
    rx::CompositeDisposable subscriptions;
    hero.PerkUnlockTriggered.Skip(hero.PerkUnlockTriggered.HasValue() ? 1 : 0)
        .Subscribe([&](const PerkUnlockedInfo& i) { perks.push_back(i); })
        .AddTo(subscriptions);
    hero.MiniMilestoneTriggered.Skip(hero.MiniMilestoneTriggered.HasValue() ? 1 : 0)
        .Subscribe([&](const BonusMultConfig& b) { milestones.push_back(b); })
        .AddTo(subscriptions);
    hero.Level.Value(25);  // past 10 and 20 at once; perk levels 20 and 25
    ASSERT_EQ(milestones.size(), 1u);
    // What the formula combines for that rise (it counts the rise from 9 to 25 as one).
    EXPECT_EQ(milestones[0].Amount,
              EconomyHelpers::Instance()->GetMiniMilestoneOrNull(2, 9, 25)->Amount);
    ASSERT_EQ(perks.size(), 1u);
    EXPECT_EQ(perks[0], PerkUnlockedInfo(2, 1));
    hero.Level.Value(26);
    EXPECT_EQ(milestones.size(), 1u);
    EXPECT_EQ(perks.size(), 1u);
    EXPECT_EQ(hero.UnlockedPerkCount.Value(), 2);
    EXPECT_TRUE(hero.IsNextLevelMilestone.Value() == false);
    hero.Level.Value(29);
    EXPECT_TRUE(hero.IsNextLevelMilestone.Value());
}

TEST_F(HeroRunnerTest, FeedingBerriesEvolvesTiersAndKeepsTheRemainder) {
    Scene();
    struct Case {
        bool all;
        int tierAfter, berriesAfter, unusedAfter;
    };
    // Tier 1 needs 10 berries; the hero holds 9 and 3 unfed.
    const Case cases[] = {{false, 2, 0, 2}, {true, 2, 2, 0}};
    for (const Case& c : cases) {
        HeroRunner& hero = Hero(1);
        hero.Tier.Value(1);
        hero.Berries.Value(9);
        hero.UnusedBerries.Value(3);
        EXPECT_TRUE(hero.TierUpAvailable.Value());
        if (c.all) {
            hero.EvolveTiers();
        } else {
            hero.ConsumeBerry();
        }
        EXPECT_EQ(hero.Tier.Value(), c.tierAfter) << c.all;
        EXPECT_EQ(hero.Berries.Value(), c.berriesAfter) << c.all;
        EXPECT_EQ(hero.UnusedBerries.Value(), c.unusedAfter) << c.all;
    }
    HeroRunner& hero = Hero(1);
    hero.Tier.Value(1);
    hero.Berries.Value(0);
    hero.UnusedBerries.Value(10 + 20 + 5);  // passes two tiers at once
    hero.EvolveTiers();
    EXPECT_EQ(hero.Tier.Value(), 3);
    EXPECT_EQ(hero.Berries.Value(), 5);
    hero.ConsumeBerry();  // nothing left to feed
    EXPECT_EQ(hero.Berries.Value(), 5);
    EXPECT_EQ(hero.BerryRequirement.Value(), "5/30");
}

// The screens the hero asks for: the evolution popup for each tier step fed berry by berry up
// to tier 4, the mini-milestone notice, and the notice of a perk reached again after a prestige.
class HeroScreenCallsTest : public testing::HeroTest {
protected:
    HeroScreenCallsTest() {
        ScreenCalls::CompanionEvolved = [this](int hero) { evolved.push_back(hero); };
        ScreenCalls::MiniMilestone = [this](const HeroRunner& hero) { milestones.push_back(hero.HeroIndex); };
        ScreenCalls::PerkReachedAgain = [this](const PerkUnlockedInfo& info) {
            perks.push_back(info.PerkIndex);
        };
    }
    ~HeroScreenCallsTest() override {
        ScreenCalls::CompanionEvolved = nullptr;
        ScreenCalls::MiniMilestone = nullptr;
        ScreenCalls::PerkReachedAgain = nullptr;
    }
    std::vector<int> evolved, milestones, perks;
};

TEST_F(HeroScreenCallsTest, FeedingABerryShowsTheEvolutionUpToTierFourOnly) {
    Scene();
    struct Case {
        int tier;
        bool fedOneByOne;
        std::vector<int> popups;
    };
    const Case cases[] = {{2, true, {1}}, {3, true, {1}}, {4, true, {}}, {2, false, {}}};
    for (const Case& c : cases) {
        evolved.clear();
        HeroRunner& hero = Hero(1);
        hero.Tier.Value(c.tier);
        hero.Berries.Value(EconomyHelpers::Current().GetTierBerryDeltaReq(c.tier) - 1);
        hero.UnusedBerries.Value(1);
        if (c.fedOneByOne) {
            hero.ConsumeBerry();
        } else {
            hero.EvolveTiers();
        }
        EXPECT_EQ(hero.Tier.Value(), c.tier + 1);
        EXPECT_EQ(evolved, c.popups) << "from tier " << c.tier;
    }
}

TEST_F(HeroScreenCallsTest, APerkReachedAgainAfterAPrestigeGetsANoticeTheFirstTimeDoesNot) {
    Scene();
    HeroRunner& hero = Hero(1);
    hero.Level.Value(30);  // first time past the perk at 25
    EXPECT_TRUE(perks.empty());
    hero.Level.Value(1);  // a prestige
    hero.Level.Value(24);  // past the perk at 20 again
    hero.Level.Value(26);  // and the one at 25, still below the lifetime level of 30
    EXPECT_EQ(perks, (std::vector<int>{0, 1}));
    ASSERT_FALSE(milestones.empty());
    EXPECT_EQ(milestones.front(), 1);
}

}  // namespace
}  // namespace delve
