// Heroes unlocked and locked by the chunk reached; the lifetime creature count never falls.
#include "economy/heroes/HeroUnlockRunner.h"

#include <gtest/gtest.h>

#include "economy/heroes/HeroVisibleCountRunner.h"
#include "tests/economy/heroes/HeroTestSupport.h"

namespace delve {
namespace {

using HeroUnlockRunnerTest = testing::HeroTest;

TEST_F(HeroUnlockRunnerTest, TheChunkUnlocksHeroesAndAPrestigeLocksThemAgain) {
    Scene();
    Data().MainChunk.Value(0);
    Data().LifetimeCreatures.Value(0);
    HeroUnlockRunner& unlock = HeroUnlockRunner::Construct();
    unlock.PostInit();
    EXPECT_EQ(Hero(0).Level.Value(), 1);
    EXPECT_EQ(Hero(0).Tier.Value(), 1);
    EXPECT_EQ(Hero(1).Level.Value(), 1);
    EXPECT_EQ(Hero(2).Level.Value(), 0);  // unlocks at chunk 10
    EXPECT_EQ(Data().LifetimeCreatures.Value(), 2);

    Data().MainChunk.Value(12);
    Hero(2).Level.Value(40);
    EXPECT_EQ(Data().LifetimeCreatures.Value(), 3);
    Data().MainChunk.Value(0);  // a prestige sets the chunk back
    EXPECT_EQ(Hero(2).Level.Value(), 0);
    EXPECT_EQ(Hero(2).LifetimeLevel.Value(), 40);
    EXPECT_TRUE(Hero(2).FoundOnce.Value());
    EXPECT_FALSE(Hero(2).Found.Value());
    EXPECT_EQ(Data().LifetimeCreatures.Value(), 3);
    Data().MainChunk.Value(10);
    EXPECT_EQ(Hero(2).Level.Value(), 1);
    EXPECT_EQ(HeroVisibleCountRunner::Construct().HeroVisibleCount.Value(), 4);
}

}  // namespace
}  // namespace delve
