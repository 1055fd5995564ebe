// Gem boosters: caps, purchases with their payment, effect and save, shortfalls, shop grants,
// the effect texts and the one selected card of both shop lists.
#include "economy/boosters/BoosterRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/boosters/BoosterCollectionRunner.h"
#include "economy/boosters/GoldBoosterCollectionRunner.h"
#include "economy/wallet/FundRunner.h"
#include "state/enums/BoosterEnum.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

constexpr int kDamage = static_cast<int>(BoosterEnum::DamageMultiplier);
constexpr int kGold = static_cast<int>(BoosterEnum::GoldMultiplier);
constexpr int kHammer = static_cast<int>(BoosterEnum::HammerDuration);

class BoosterRunnerTest : public testing::EconomyTest {
protected:
    // Gold costs 100 gems first and 50 more after a purchase, and its reward text
    // GoldMultiplierX0.5 stands for an effect of 0.5. Damage is free in this table. The table
    // comes before the runners that use it, and the save request only records its reasons.
    BoosterRunnerTest() {
        Table("boosters",
              "BoosterID\tInitialGemCost\tGemCostIncrease\tRewardAmount\n"
              "DamageMultiplier\t0\t0\tDamageMultiplierX0.1\n"
              "GoldMultiplier\t100\t50\tGoldMultiplierX0.5\n"
              "ShardMultiplier\t10\t0\tShardMultiplierX0.1\n"
              "DailyDoubleBoost\t10\t0\tDailyDoubleBoostX0.1\n"
              "KeyDropChance\t10\t0\tKeyDropChanceX0.1\n"
              "HammerDuration\t10\t0\tHammerDurationX30\n"
              "BerryDropChance\t10\t0\tBerryDropChanceX0.1\n");
        fund = &FundRunner::Construct();
        fund->NotEnoughGems
            .Subscribe([this](std::int32_t missing) { shortfalls.push_back(missing); })
            .AddTo(subscriptions);
        boosters = &BoosterCollectionRunner::Construct();
        boosters->SetSaveRequest([this](const std::string& reason) { saves.push_back(reason); });
    }
    // The subscription writes to shortfalls through this, so it ends while the members still
    // exist.
    ~BoosterRunnerTest() override { subscriptions.Dispose(); }

    static float Effect(int b) {
        return Data().BoostersEffect[static_cast<std::size_t>(b)].Value();
    }
    static int Bought(int b) { return Data().BoostersBought[static_cast<std::size_t>(b)].Value(); }

    FundRunner* fund = nullptr;
    BoosterCollectionRunner* boosters = nullptr;
    std::vector<std::int32_t> shortfalls;
    std::vector<std::string> saves;
    rx::CompositeDisposable subscriptions;
};

// With 99 gems against a price of 100 the purchase reports the 1 gem missing, not the price, and
// changes neither effect nor saves. With 100 gems it leaves 0, raises the effect from 1 to 1.5 and
// the next price to 100 + 50 = 150.
TEST_F(BoosterRunnerTest, APurchasePaysAddsTheEffectCountsAndSaves) {
    BoosterRunner& gold = *boosters->GetOrCreateBoosterRunner(kGold);
    EXPECT_EQ(gold.BoosterBonus.Value(), "1X");
    EXPECT_EQ(gold.BoosterNextUpgrade.Value(), "+0.5X");
    Data().Gems.Value(99);
    EXPECT_FALSE(gold.BoosterAvailable.Value());
    gold.BuyBooster();
    EXPECT_EQ(shortfalls, std::vector<std::int32_t>{1});
    EXPECT_EQ(Effect(kGold), 1.0f);
    EXPECT_TRUE(saves.empty());

    Data().Gems.Value(100);
    EXPECT_TRUE(gold.BoosterAvailable.Value());
    gold.BuyBooster();
    EXPECT_EQ(Data().Gems.Value(), 0);
    EXPECT_EQ(Effect(kGold), 1.5f);
    EXPECT_EQ(Bought(kGold), 1);
    EXPECT_EQ(gold.BoosterCost.Value(), 150);
    EXPECT_EQ(gold.BoosterBonus.Value(), "1.5X");
    EXPECT_EQ(saves, std::vector<std::string>{"booster_bought_GoldMultiplier"});
}

TEST_F(BoosterRunnerTest, PurchasesStopAtTheCapButShopGrantsDoNot) {
    struct Case {
        int booster;
        int cap;
    };
    const Case cases[] = {{kDamage, 300}, {kHammer, 20}};
    Data().Gems.Value(1'000'000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.booster);
        // The list is shared by the cases, so it is emptied for the later check to count the saves
        // of one case.
        saves.clear();
        BoosterRunner& runner = *boosters->GetOrCreateBoosterRunner(c.booster);
        EXPECT_EQ(runner.MaxAmount(), c.cap);
        // Starting one below the cap makes a single purchase reach it, without buying 300 times.
        Data().BoostersBought[static_cast<std::size_t>(c.booster)].Value(c.cap - 1);
        EXPECT_FALSE(runner.BoosterMaxReached.Value());
        runner.BuyBooster();
        EXPECT_TRUE(runner.BoosterMaxReached.Value());
        const float effect = Effect(c.booster);
        const std::int32_t gems = Data().Gems.Value();
        runner.BuyBooster();  // at the cap: nothing
        EXPECT_EQ(Bought(c.booster), c.cap);
        EXPECT_EQ(Effect(c.booster), effect);
        EXPECT_EQ(Data().Gems.Value(), gems);
        // One save for two calls of BuyBooster: the call at the cap requests none.
        EXPECT_EQ(saves.size(), 1u);
        // A grant adds to the effect past the cap and leaves the bought count alone, so it uses up
        // no purchases.
        BoosterCollectionRunner::GiveBooster(c.booster, 2.0f);
        EXPECT_EQ(Effect(c.booster), effect + 2.0f);
        EXPECT_EQ(Bought(c.booster), c.cap);
    }
}

TEST_F(BoosterRunnerTest, DurationsAndTheHammerEffectReadAsTexts) {
    // 3725 is 3600 + 2 x 60 + 5. The hour part carries a trailing space and the seconds part a
    // leading one, and these stay when the other parts are missing, as in "1h " and " 45s".
    const std::pair<int, std::string> durations[] = {
        {300, "5m"}, {3725, "1h 2m 5s"}, {3600, "1h "}, {45, " 45s"}, {0, ""}};
    for (const auto& [seconds, text] : durations) {
        EXPECT_EQ(BoosterCollectionRunner::FormatSecondsForBoosters(seconds), text) << seconds;
    }
    // An effect of 60 reads 6m, which is 360 seconds, so the text is not the bare effect. The
    // space in "+ 30s" matches the leading one of the seconds part.
    Data().BoostersEffect[static_cast<std::size_t>(kHammer)].Value(60.0f);
    EXPECT_EQ(BoosterCollectionRunner::GetBoosterBonusString(kHammer), "6m");
    EXPECT_EQ(BoosterCollectionRunner::GetBoosterNextUpgradeString(kHammer), "+ 30s");
    Data().BoostersEffect[static_cast<std::size_t>(kDamage)].Value(2.5f);
    EXPECT_EQ(BoosterCollectionRunner::GetBoosterBonusString(kDamage), "2.5X");
    for (int b = 0; b < 8; ++b) {
        EXPECT_EQ(BoosterCollectionRunner::IsBoosterMultiplier(b), b != kHammer && b != 7) << b;
    }
}

TEST_F(BoosterRunnerTest, AMultiplierEffectReadsInTheGamesOneDecimalPattern) {
    // Whole effects in their plain form; others with one decimal, midpoints away from zero.
    const std::pair<float, std::string> cases[] = {
        {1.0f, "1X"}, {2.5f, "2.5X"}, {2.25f, "2.3X"}, {2.35f, "2.4X"}, {0.95f, "1.0X"},
        {1.04f, "1.0X"}, {12.75f, "12.8X"}};
    // 2.25 is an exact midpoint and goes up to 2.3, where rounding to even would give 2.2. As
    // floats 2.35 and 0.95 lie slightly below their midpoints, yet must still round up. 1.04 reads
    // 1.0X and not 1X, because whether an effect is whole is decided before rounding.
    for (const auto& [effect, text] : cases) {
        Data().BoostersEffect[static_cast<std::size_t>(kGold)].Value(effect);
        EXPECT_EQ(BoosterCollectionRunner::GetBoosterBonusString(kGold), text) << effect;
    }
}

// Selecting a card in one list sets the other list's selection to -1, which means none. The flag
// on the single booster runner follows its list, so choosing a pack also turns off the gold card.
TEST_F(BoosterRunnerTest, OneCardOfBothShopListsIsSelectedAtATime) {
    GoldBoosterCollectionRunner& packs = GoldBoosterCollectionRunner::Construct();
    BoosterRunner& gold = *boosters->GetOrCreateBoosterRunner(kGold);
    packs.SetActiveBooster(1);
    EXPECT_EQ(boosters->ActiveBooster.Value(), -1);
    boosters->SetActiveBooster(kGold);
    EXPECT_TRUE(gold.ActiveBooster.Value());
    EXPECT_EQ(packs.ActiveBooster.Value(), -1);
    packs.SetActiveBooster(0);
    EXPECT_FALSE(gold.ActiveBooster.Value());
    // An index outside the boosters yields null, so a caller with an unchecked index must test the
    // result before using it.
    EXPECT_EQ(boosters->GetOrCreateBoosterRunner(-1), nullptr);
}

}  // namespace
}  // namespace delve
