// The saved record of a goal is found by id or made and kept.

#include "economy/goals/PlayerGoalStateFactory.h"

#include <gtest/gtest.h>

#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

using PlayerGoalStateFactoryTest = testing::EconomyTest;

// Looks up saved goal records by id in the player's list, which the factory searches and extends
// in place. The list is seeded with a null entry and two records of one id, so the search has to
// pass over the null and stop at the first match. An unknown id appends a zeroed record, and
// asking again returns that same object without growing the list.
TEST_F(PlayerGoalStateFactoryTest, FindsTheFirstRecordOfTheIdOrAppendsANewOne) {
    auto& states = Data().PlayerGoalStates;
    states.clear();
    auto saved = std::make_shared<PlayerGoalState>("coins");
    saved->ClaimedStars.Value(2);
    states.push_back(nullptr);  // never read
    states.push_back(saved);
    states.push_back(std::make_shared<PlayerGoalState>("coins"));

    EXPECT_EQ(PlayerGoalStateFactory::GetOrCreatePlayerGoalState("coins"), saved);
    EXPECT_EQ(states.size(), 3u);

    const auto made = PlayerGoalStateFactory::GetOrCreatePlayerGoalState("Coins");  // exact case
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states.back(), made);
    EXPECT_EQ(made->ID, "Coins");
    EXPECT_EQ(made->CompletedStars.Value(), 0);
    EXPECT_EQ(made->ClaimedStars.Value(), 0);
    EXPECT_EQ(PlayerGoalStateFactory::GetOrCreatePlayerGoalState("Coins"), made);
    EXPECT_EQ(states.size(), 4u);
}

}  // namespace
}  // namespace delve
