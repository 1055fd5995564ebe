// The team makes its runners on demand in index order and refuses indexes outside the table.
#include "economy/heroes/HeroTeamRunner.h"

#include <gtest/gtest.h>

#include "economy/heroes/HeroDamageRunner.h"
#include "platform/io/Log.h"
#include "tests/economy/heroes/HeroTestSupport.h"

namespace delve {
namespace {

using HeroTeamRunnerTest = testing::HeroTest;

TEST_F(HeroTeamRunnerTest, AskingForAHeroMakesEveryLowerOneFirstAndKeepsThem) {
    Scene();
    // Index 2 is asked for while no test code has made heroes 0 and 1, so the counts of 3 below
    // can only come from the runners made on the way.
    HeroRunner* third = team->GetOrCreateHeroRunner(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->HeroIndex, 2);
    EXPECT_EQ(team->GetOrCreateHeroRunner(2), third);
    EXPECT_EQ(team->GetOrCreateHeroRunner(0)->HeroIndex, 0);
    EXPECT_EQ(team->Companions().size(), 3u);
    EXPECT_EQ(team->Costs().size(), 3u);
}

TEST_F(HeroTeamRunnerTest, AnIndexOutsideTheTableIsRefused) {
    Scene();
    const std::size_t records = Data().HeroStates.size();
    io::LogCapture log;
    // The table's rows run from 0 to 3, so 4 is the first index past the end. Each of the three
    // refusals below logs one warning.
    EXPECT_EQ(team->GetOrCreateHeroRunner(4), nullptr);
    EXPECT_EQ(team->GetOrCreateHeroDamageRunner(-1), nullptr);
    EXPECT_EQ(team->GetOrCreateHeroCostRunner(40), nullptr);
    EXPECT_EQ(Data().HeroStates.size(), records);  // nothing grew
    EXPECT_EQ(log.Messages(io::LogLevel::Warning).size(), 3u);
}

TEST_F(HeroTeamRunnerTest, TeamDamageSumsTheHeroesFromAnIndex) {
    Scene();
    for (int h = 0; h < 4; ++h) Hero(h).Level.Value(1);
    // At level 1 the sum takes the initial damage of heroes 1, 2 and 3, which is 10 + 20 + 20.
    // Hero 0 lies below the start index and is left out.
    EXPECT_EQ(team->GetTeamDamage(1),
              BigDouble::ZERO + BigDouble(10.0) + BigDouble(20.0) + BigDouble(20.0));
    // A start index past the last hero is an empty sum, not an error.
    EXPECT_EQ(team->GetTeamDamage(9), BigDouble::ZERO);
}

}  // namespace
}  // namespace delve
