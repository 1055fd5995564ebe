// Whether any upgrade is affordable, for the main hero and across the companions.
#include "economy/heroes/HeroNotificaitonRunner.h"

#include <gtest/gtest.h>

#include "economy/upgrades/UpgradeRunner.h"
#include "tests/economy/heroes/HeroTestSupport.h"

namespace delve {
namespace {

using HeroNotificaitonRunnerTest = testing::HeroTest;

TEST_F(HeroNotificaitonRunnerTest, ACompanionUpgradeIsAvailableWhileAnyFoundOneIsAffordable) {
    Scene();
    UpgradeRunner::Construct();
    for (int h = 0; h < 4; ++h) Hero(h).Level.Value(h < 2 ? 1 : 0);
    Data().Coins.Value(BigDouble(10.0));
    HeroNotificaitonRunner& notices = HeroNotificaitonRunner::Construct();
    EXPECT_TRUE(notices.HeroUpgradeAvailable.Value());  // 5 coins
    EXPECT_FALSE(notices.CompanionUpgradeAvailable.Value());
    Data().Coins.Value(BigDouble(100.0));
    EXPECT_TRUE(notices.CompanionUpgradeAvailable.Value());  // hero 1 at 100
    Hero(1).Level.Value(0);
    EXPECT_FALSE(notices.CompanionUpgradeAvailable.Value());  // the others are not found
    Hero(2).Level.Value(1);
    Data().Coins.Value(BigDouble(1000.0));
    EXPECT_TRUE(notices.CompanionUpgradeAvailable.Value());
}

}  // namespace
}  // namespace delve
