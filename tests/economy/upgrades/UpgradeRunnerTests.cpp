// Buying hero levels with coins, and the main hero's reset at prestige.
#include "economy/upgrades/UpgradeRunner.h"

#include <gtest/gtest.h>

#include "economy/heroes/HeroCostRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/rx/Subject.h"
#include "tests/economy/heroes/HeroTestSupport.h"

namespace delve {
namespace {

class UpgradeRunnerTest : public testing::HeroTest {
protected:
    UpgradeRunnerTest() {
        FundRunner::Construct();
        Scene();
        upgrades = &UpgradeRunner::Construct();
    }
    UpgradeRunner* upgrades = nullptr;
};

TEST_F(UpgradeRunnerTest, CoinsExactlyEqualToTheCostBuyTheLevels) {
    Hero(1).Level.Value(7);
    upgrades->SetUpgradeStep(UpgradeEnum::Ten);
    const BigDouble price = team->GetOrCreateHeroCostRunner(1)->Cost.Value();
    Data().Coins.Value(price - BigDouble(1.0));
    upgrades->UpgradeHero(1);
    EXPECT_EQ(Hero(1).Level.Value(), 7);  // strictly fewer coins refuse
    Data().Coins.Value(price);
    upgrades->UpgradeHero(1);
    EXPECT_EQ(Hero(1).Level.Value(), 10);
    EXPECT_EQ(Data().Coins.Value(), price - price);
}

TEST_F(UpgradeRunnerTest, AMaxPurchaseAddsTheLevelsCountedBeforePaying) {
    Hero(1).Level.Value(1);
    upgrades->SetUpgradeStep(UpgradeEnum::Max);
    const EconomyHelpers& helpers = *EconomyHelpers::Instance();
    Data().Coins.Value(helpers.GetUpgradeCostRepeat(1, 1, 4));
    upgrades->UpgradeHero(1);
    EXPECT_EQ(Hero(1).Level.Value(), 5);
    upgrades->UpgradeHero(4);  // no such hero: nothing
}

TEST_F(UpgradeRunnerTest, APrestigeBringsTheMainHeroBackToLevelOne) {
    rx::Subject<PrestigeOrder> phases;
    upgrades->ListenToPrestige(phases);
    Hero(0).Level.Value(150);
    Hero(2).Level.Value(40);
    phases.OnNext(PrestigeOrder::PrestigeStart);
    EXPECT_EQ(Hero(0).Level.Value(), 150);
    phases.OnNext(PrestigeOrder::PrestigeInit);
    EXPECT_EQ(Hero(0).Level.Value(), 1);
    EXPECT_EQ(Hero(0).LifetimeLevel.Value(), 150);
    EXPECT_EQ(Hero(2).Level.Value(), 40);  // companions are the unlocking's
}

}  // namespace
}  // namespace delve
