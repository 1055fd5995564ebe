// Buying hero levels with coins, the main hero's reset at prestige, and gear level-ups paid in
// banked materials, in gems, or granted.
#include "economy/upgrades/UpgradeRunner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "economy/heroes/HeroCostRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/rx/Subject.h"
#include "services/analytics/GameAnalytics.h"
#include "tests/economy/gear/GearTestSupport.h"
#include "tests/economy/heroes/HeroTestSupport.h"

namespace delve {
namespace {

// Checks purchases through the upgrade runner by writing levels and balances straight into the
// player record, calling one upgrade method and reading the record back. The hero fixture covers
// coin purchases by step and the reset at prestige. The gear fixture covers payment in materials,
// payment in gems and free grants, and also listens for crafting announcements and gem records.
// Both build their scene before the runner, and the prestige tests feed phases in by hand through
// a subject.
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
    // From level 7 the Ten step buys only up to the next multiple of ten, so three levels are
    // bought and the hero ends at 10, not 17.
    Hero(1).Level.Value(7);
    upgrades->SetUpgradeStep(UpgradeEnum::Ten);
    // Read only after the level and the step are set, so that it is the price of the very purchase
    // tried below.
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
    // The coins cover exactly four levels from level 1, so the hero must end at 5. Paying leaves
    // nothing, so a count taken after the payment would find no level to add.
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
    // The start phase must leave the level alone; the reset belongs to the init phase. The
    // lifetime level still shows 150 after the level itself has dropped to 1.
    phases.OnNext(PrestigeOrder::PrestigeStart);
    EXPECT_EQ(Hero(0).Level.Value(), 150);
    phases.OnNext(PrestigeOrder::PrestigeInit);
    EXPECT_EQ(Hero(0).Level.Value(), 1);
    EXPECT_EQ(Hero(0).LifetimeLevel.Value(), 150);
    EXPECT_EQ(Hero(2).Level.Value(), 40);  // companions are the unlocking's
}

class GearUpgradeTest : public testing::GearTest {
protected:
    GearUpgradeTest() {
        Scene();
        upgrades = &UpgradeRunner::Construct();
        // The runner must exist before this subscription. Each announced gear index is kept, so a
        // test can check both which gear was announced and how often.
        upgrades->GearUnlockTriggered.Subscribe([this](int g) { crafted.push_back(g); })
            .AddTo(subscriptions);
        GameAnalytics::Instance()
            .GemTransactions.Subscribe([this](const GemTransaction& t) { gemRecords.push_back(t); })
            .AddTo(subscriptions);
    }
    std::vector<std::int64_t> BankedAmounts() const {
        std::vector<std::int64_t> amounts;
        for (const auto& cell : PlayerData::Instance().BlocksCollected)
            amounts.push_back(cell.Value());
        return amounts;
    }
    UpgradeRunner* upgrades = nullptr;
    std::vector<int> crafted;
    std::vector<GemTransaction> gemRecords;
    rx::CompositeDisposable subscriptions;
};

TEST_F(GearUpgradeTest, CraftingTakesExactlyTheRequirementAndAnnouncesTheGear) {
    Bank(0, 65);
    Bank(6, 3);
    // Of 65 grass 60 are taken, which leaves 5. The relic price of -1 means no relics are asked
    // for; subtracting it blindly would raise the 3 relics to 4.
    upgrades->UpgradeGear(4);  // 60 grass
    EXPECT_EQ(crafted, std::vector<int>{4});
    EXPECT_EQ(Gear(4).Level.Value(), 1);
    EXPECT_EQ(Data().BlocksCollected[0].Value(), 5);
    EXPECT_EQ(Data().BlocksCollected[6].Value(), 3);  // a price of -1 relics pays nothing back
    EXPECT_EQ(Data().LifetimeGears.Value(), 1);
    // Level 2 costs 70 grass and a relic: refused with 5 grass, nothing taken.
    upgrades->UpgradeGear(4);
    EXPECT_EQ(Gear(4).Level.Value(), 1);
    // This sets the stock to 75 and does not add to the 5 left over: 75 - 70 leaves the 5 expected
    // below, and one of the 3 relics goes too.
    Bank(0, 75);
    upgrades->UpgradeGear(4);
    EXPECT_EQ(Gear(4).Level.Value(), 2);
    EXPECT_EQ(Data().BlocksCollected[0].Value(), 5);
    EXPECT_EQ(Data().BlocksCollected[6].Value(), 2);
    EXPECT_EQ(crafted, std::vector<int>{4});  // only the crafting is announced
}

TEST_F(GearUpgradeTest, NoUpgradeAtTheMaximumLevelHoweverRichThePlayer) {
    // Level 3 is this gear's cap. Materials and gems are both plentiful, so the cap alone can be
    // what refuses the two upgrades.
    Gear(0).Level.Value(3);
    BankGrassAndStone(1000);
    Bank(6, 1000);
    Data().Gems.Value(100000);
    const std::vector<std::int64_t> before = BankedAmounts();
    upgrades->UpgradeGear(0);
    upgrades->UpgradeGearWithGems(0);
    EXPECT_EQ(Gear(0).Level.Value(), 3);
    EXPECT_EQ(BankedAmounts(), before);
    EXPECT_EQ(Data().Gems.Value(), 100000);
    upgrades->UpgradeGear(6);  // no such gear: nothing
}

TEST_F(GearUpgradeTest, GemsPayWhatTheMaterialsLackAndTheMaterialsStopAtZero) {
    Bank(3, 10);  // gear 3 crafts for 30 stone
    const int price = Gear(3).UpgradeGemCost.Value();
    // A price of zero would make the balance of price - 1 negative and the refusal below
    // meaningless, so the test stops here in that case.
    ASSERT_GT(price, 0);
    Data().Gems.Value(price - 1);
    upgrades->UpgradeGearWithGems(3);
    EXPECT_EQ(Gear(3).Level.Value(), 0);
    EXPECT_TRUE(gemRecords.empty());
    Data().Gems.Value(price + 5);
    upgrades->UpgradeGearWithGems(3);
    EXPECT_EQ(Gear(3).Level.Value(), 1);
    // Only 10 of the 30 stone were banked. The gems stand in for the other 20, so the stock ends
    // at 0 and not at -20.
    EXPECT_EQ(Data().BlocksCollected[3].Value(), 0);
    EXPECT_EQ(Data().Gems.Value(), 5);
    ASSERT_EQ(gemRecords.size(), 1u);
    EXPECT_EQ(gemRecords[0].amount, price);
    EXPECT_EQ(gemRecords[0].reason, "gear_3");
    EXPECT_EQ(gemRecords[0].type, "gears");
}

TEST_F(GearUpgradeTest, GrantedLevelsIgnoreCostAndCap) {
    Gear(1).Level.Value(3);
    upgrades->UpgradeGearWithoutLimit(1, 3);
    EXPECT_EQ(Gear(1).Level.Value(), 6);
    // Gear 2 goes from level 0 to 2 without being announced. A grant stays silent even when it
    // gives the first level, unlike a paid crafting.
    upgrades->UpgradeGearWithoutLimit(2, 2);
    EXPECT_EQ(Gear(2).Level.Value(), 2);
    EXPECT_TRUE(crafted.empty());
}

TEST_F(GearUpgradeTest, APrestigeLeavesGearAlone) {
    rx::Subject<PrestigeOrder> phases;
    upgrades->ListenToPrestige(phases);
    Gear(0).Level.Value(2);
    // This is the phase that resets the main hero, so it is the one in which gear could be lost by
    // mistake.
    phases.OnNext(PrestigeOrder::PrestigeInit);
    EXPECT_EQ(Gear(0).Level.Value(), 2);
}

}  // namespace
}  // namespace delve
