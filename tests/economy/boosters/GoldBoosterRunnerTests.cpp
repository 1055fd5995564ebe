// Coin packs: their reward by the lifetime chunk, the purchase with its payment, credited coins
// and save, the shortfall; and the gold finger flag.
#include "economy/boosters/GoldBoosterRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/boosters/GoldBoosterCollectionRunner.h"
#include "economy/boosters/GoldFingerRunner.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/wallet/FundRunner.h"
#include "tests/economy/skills/SkillTestSupport.h"

namespace delve {
namespace {

// Runs the coin packs and the gold finger flag against a two-row biome table, while the wallet's
// shortfalls and the packs' save requests are recorded as they arrive. The fixture loads the table
// before it constructs the runners; the tests then write balances or the chunk into the shared
// record and read back what the runners publish. The save callback copies the coin balance at the
// moment of the request, which shows whether the credit came before the save.
class GoldBoosterRunnerTest : public testing::SkillTest {
protected:
    GoldBoosterRunnerTest() {
        Table("biomes",
              "BiomeIndex\tChunk\tBlockHP\tBlockReward\tMiniBossHP\tMiniBossReward\tBossHP\t"
              "BossReward\n"
              "0\t0\t1\t1\t1\t1\t1\t1\n1\t10\t1\t40\t1\t1\t1\t1\n");
        fund = &FundRunner::Construct();
        fund->NotEnoughGems
            .Subscribe([this](std::int32_t missing) { shortfalls.push_back(missing); })
            .AddTo(subscriptions);
        packs = &GoldBoosterCollectionRunner::Construct();
        packs->SetSaveRequest([this](const std::string& reason) {
            saves.push_back(reason);
            coinsAtSave = Data().Coins.Value();
        });
    }
    // The wallet subscription captures this fixture, so it ends before the members it writes to
    // are destroyed.
    ~GoldBoosterRunnerTest() override { subscriptions.Dispose(); }

    FundRunner* fund = nullptr;
    GoldBoosterCollectionRunner* packs = nullptr;
    std::vector<std::int32_t> shortfalls;
    std::vector<std::string> saves;
    BigDouble coinsAtSave;
    rx::CompositeDisposable subscriptions;
};

TEST_F(GoldBoosterRunnerTest, APackPaysTheBlockRewardTimesItsMultiplierOrItsMinimum) {
    struct Case {
        int chunk;
        double rewards[3];
    };
    // At chunk 12 the row from chunk 10 applies with its block reward of 40, so multipliers of
    // 500, 1000 and 5000 give 20000, 40000 and 200000. At chunk 0 the block reward is 1, the
    // products are far below the minimums, and the minimums are paid.
    const Case cases[] = {{0, {15000, 35000, 150000}}, {12, {20000, 40000, 200000}}};
    for (const Case& c : cases) {
        Data().LifetimeChunk.Value(c.chunk);
        for (int pack = 0; pack < 3; ++pack) {
            EXPECT_EQ(packs->GetOrCreateGoldBoosterRunner(pack)->BoosterReward.Value(),
                      BigDouble(c.rewards[pack]))
                << c.chunk << " " << pack;
        }
    }
    // Packs exist for indexes 0 to 2; the next index gives null, so a caller with a computed index
    // has to check.
    EXPECT_EQ(packs->GetOrCreateGoldBoosterRunner(3), nullptr);
}

TEST_F(GoldBoosterRunnerTest, APurchaseCreditsItsCoinsBeforeTheSaveOrReportsTheShortfall) {
    GoldBoosterRunner& pack = *packs->GetOrCreateGoldBoosterRunner(0);
    Data().Coins.Value(BigDouble(5.0));
    // The pack costs 100 gems, so 99 leave a shortfall of exactly 1.
    Data().Gems.Value(99);
    EXPECT_FALSE(pack.BoosterAvailable.Value());
    pack.BuyGoldBooster();
    EXPECT_EQ(shortfalls, std::vector<std::int32_t>{1});
    EXPECT_EQ(Data().Gems.Value(), 99);
    EXPECT_TRUE(saves.empty());

    Data().Gems.Value(100);
    EXPECT_TRUE(pack.BoosterAvailable.Value());
    pack.BuyGoldBooster();
    EXPECT_EQ(Data().Gems.Value(), 0);
    EXPECT_EQ(saves, std::vector<std::string>{"booster_bought_CoinPack01"});
    EXPECT_EQ(coinsAtSave,
              BigDouble(5.0) + BigDouble(15000.0));  // already in the record when it saved
    EXPECT_EQ(Data().Coins.Value(), BigDouble(5.0) + BigDouble(15000.0));
}

TEST_F(GoldBoosterRunnerTest, TheGoldFingerIsOnExactlyWhileItsSkillIsActive) {
    SkillCollectionRunner& skills = SkillCollectionRunner::Construct();
    GoldFingerRunner& finger = GoldFingerRunner::Construct();
    EXPECT_FALSE(finger.GoldFingerActive.Value());
    skills.GetOrCreateSkillRunner(SkillsEnum::Goldfinger).ActivateSkill();
    EXPECT_TRUE(finger.GoldFingerActive.Value());
    // The flag falls with the skill; nothing is called on the finger runner in between.
    GameSeconds(15);
    EXPECT_FALSE(finger.GoldFingerActive.Value());
}

}  // namespace
}  // namespace delve
