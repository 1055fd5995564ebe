// The hero records grow only here, one fresh record per missing index.
#include "economy/heroes/HeroStateFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

using HeroStateFactoryTest = testing::EconomyTest;

TEST_F(HeroStateFactoryTest, MissingRecordsAreAppendedUpToTheHero) {
    Data().HeroStates.clear();
    HeroState& third = HeroStateFactory::GetOrCreateHeroState(2);
    ASSERT_EQ(Data().HeroStates.size(), 3u);
    EXPECT_EQ(&third, Data().HeroStates[2].get());
    EXPECT_EQ(third.Level.Value(), 0);
    third.Level.Value(7);
    EXPECT_EQ(HeroStateFactory::GetOrCreateHeroState(2).Level.Value(), 7);  // kept, not remade
    HeroStateFactory::GetOrCreateHeroState(0);
    EXPECT_EQ(Data().HeroStates.size(), 3u);
    EXPECT_THROW(HeroStateFactory::GetOrCreateHeroState(-1), std::out_of_range);
}

}  // namespace
}  // namespace delve
