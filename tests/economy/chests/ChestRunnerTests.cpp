// Chests: every kind rolls its item count from its own weights with a scripted random source and
// is granted at once; payment only after a roll that yields items; the skill and bottle rules;
// the gem shortfall; the key-chest ad's double chest.
#include "economy/chests/ChestRunner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/skills/SkillStateFactory.h"
#include "economy/wallet/FakeFundRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomScripted.h"
#include "platform/io/Log.h"
#include "services/ads/AdRunner.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/economy/skills/SkillTestSupport.h"
#include "tests/services/ads/AdTesting.h"

namespace delve {
namespace {

// Weights per column: key, bronze, silver, gold. Totals 4, 3, 5 and 4.
constexpr const char* kChests =
    "Reward\tRarity\tKey\tBronze\tSilver\tGold\n"
    "AddToGemsX5\tCommon\t1\t2\t0\t3\n"
    "AddToKeysX2\tRare\t3\t0\t4\t1\n"
    "AddToMedalsX7\tEpic\t0\t1\t1\t0\n";

// Holds the wallet, the display wallet and the chest runner as references to singletons, and loads
// the weights after the runner exists. Tests may load another chests table at any point before a
// roll, because the runner works from the table current at that time.
class ChestRunnerTest : public testing::EconomyTest {
protected:
    ChestRunnerTest()
        : wallet(FundRunner::Construct()),
          display(FakeFundRunner::Construct()),
          chests(ChestRunner::Construct()) {
        Table("chests", kChests);
    }
    // Lists the reward kinds of the latest opening in the order they were rolled, so position i
    // answers to the i-th scripted draw.
    std::vector<RewardEnum> Granted() const {
        std::vector<RewardEnum> kinds;
        for (const auto& action : chests.RewardActions.Value())
            kinds.push_back(action->Reward.Type);
        return kinds;
    }
    FundRunner& wallet;
    FakeFundRunner& display;
    ChestRunner& chests;
};

constexpr RewardEnum G = RewardEnum::AddToGems;
constexpr RewardEnum K = RewardEnum::AddToKeys;
constexpr RewardEnum M = RewardEnum::AddToMedals;

// One opening from start to end: stock fills a fresh record, open makes the call, and paid checks
// the balance afterwards. Where a chest can grant the currency it costs, paid has to count both
// the price and the reward.
struct ChestCase {
    const char* name;
    std::function<void(PlayerData&)> stock;
    std::function<void(ChestRunner&)> open;
    float total;  // the column's weight, the top of every draw
    std::vector<float> draws;
    // Matches draws index by index, one item for each draw; a chest's item count is therefore the
    // length of both lists.
    std::vector<RewardEnum> expected;
    std::function<bool(const PlayerData&)> paid;
};

// A draw is compared with the running sum of the weights, and a draw equal to a bound still
// belongs to the earlier row. In the bronze column (2, 0, 1) the draw 2.0 gives gems and 2.5 gives
// medals, as the keys row has no width. In the silver column (0, 4, 1) the draw 0.0 already gives
// keys, 4.0 still does, and 4.5 gives medals.
TEST_F(ChestRunnerTest, EveryChestKindRollsItsItemCountFromItsWeights) {
    // Prices show in the paid checks. A key chest takes 20 keys: 25 - 20 leaves 5, and one keys
    // row adds 2, making 7. Doubling the items keeps that price, so 20 keys drop to 0 and four
    // keys rows bring them to 8. The gem prices are 80, 150 and 200 for normal, silver and gold.
    const std::vector<ChestCase> cases = {
        {"stocked normal chest",
         [](PlayerData& d) { d.NormalChests.Value(2); },
         [](ChestRunner& c) { c.OpenNormalChest(); },
         3.0f,
         {2.0f, 2.5f, 0.0f},
         {G, M, G},
         [](const PlayerData& d) { return d.NormalChests.Value() == 1; }},
        {"stocked silver chest",
         [](PlayerData& d) { d.SilverChests.Value(1); },
         [](ChestRunner& c) { c.OpenSilverChest(); },
         5.0f,
         {0.0f, 4.0f, 4.5f, 5.0f, 1.0f, 3.0f},
         {K, K, M, M, K, K},
         [](const PlayerData& d) { return d.SilverChests.Value() == 0; }},
        {"stocked gold chest",
         [](PlayerData& d) { d.GoldChests.Value(1); },
         [](ChestRunner& c) { c.OpenGoldChest(); },
         4.0f,
         {0.0f, 3.0f, 3.5f, 4.0f, 1.0f, 2.0f, 3.1f, 0.5f, 2.9f},
         {G, G, K, K, G, G, K, G, G},
         [](const PlayerData& d) { return d.GoldChests.Value() == 0; }},
        {"key chest",
         [](PlayerData& d) { d.Keys.Value(25); },
         [](ChestRunner& c) { c.BuyNormalChestWithKeys(false); },
         4.0f,
         {0.5f, 1.0f, 2.0f},
         {G, G, K},
         [](const PlayerData& d) { return d.Keys.Value() == 5 + 2; }},
        {"key chest with twice the items",
         [](PlayerData& d) { d.Keys.Value(20); },
         [](ChestRunner& c) { c.BuyNormalChestWithKeys(true); },
         4.0f,
         {1.0f, 1.5f, 4.0f, 0.0f, 3.0f, 2.0f},
         {G, K, K, G, K, K},
         [](const PlayerData& d) { return d.Keys.Value() == 4 * 2; }},
        {"normal chest for gems",
         [](PlayerData& d) { d.Gems.Value(100); },
         [](ChestRunner& c) { c.BuyNormalChestWithGems(); },
         3.0f,
         {3.0f, 1.0f, 2.1f},
         {M, G, M},
         [](const PlayerData& d) { return d.Gems.Value() == 100 - 80 + 5; }},
        {"silver chest for gems",
         [](PlayerData& d) { d.Gems.Value(150); },
         [](ChestRunner& c) { c.BuySilverChestWithGems(); },
         5.0f,
         {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 4.2f},
         {K, K, K, K, K, M},
         [](const PlayerData& d) { return d.Gems.Value() == 0; }},
        {"gold chest for gems",
         [](PlayerData& d) { d.Gems.Value(200); },
         [](ChestRunner& c) { c.BuyGoldChestWithGems(); },
         4.0f,
         {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.9f},
         {G, G, G, G, G, G, G, G, K},
         [](const PlayerData& d) { return d.Gems.Value() == 8 * 5; }},
    };
    for (const ChestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one runner and one record; refilling the record clears balances and the
        // opened-chest counter, so the count of 1 below holds for every case.
        NewGame::Fill(PlayerData::Instance(), 0);
        c.stock(Data());
        engine::RandomScripted random;
        for (float draw : c.draws) random.PushFloat(draw);
        // The scope refers to the scripted source, so it is declared after it and ends first.
        engine::RandomScope scope(random);
        c.open(chests);
        EXPECT_EQ(Granted(), c.expected);
        // With no draw left over and as many ranges as draws, the roll took exactly one number per
        // item and none for anything else.
        EXPECT_TRUE(random.Exhausted());
        ASSERT_EQ(random.FloatRanges().size(), c.draws.size());
        for (const auto& range : random.FloatRanges()) {
            EXPECT_EQ(range.min, 0.0f);
            // The top of the range is the full column weight even on the last item, since ordinary
            // rewards stay in the pool and may repeat within a chest.
            EXPECT_EQ(range.max, c.total);
        }
        EXPECT_TRUE(c.paid(Data())) << "paid and granted at once";
        EXPECT_EQ(Data().LifetimeAllOpenedChests.Value(), 1);
        // Opening grants the rewards but leaves the sequence unfinished; a separate call to
        // CompleteChestSequence ends it.
        EXPECT_FALSE(chests.SequenceDone.Value());
    }
}

// Three draws of 0.0 pick the gems row three times, so 10 gems become 10 + 3 * 5 = 25 in the
// record at once. The display wallet stays at 10 until each action's GiveFakeReward adds its 5,
// and the record must not move again during that reveal.
TEST_F(ChestRunnerTest, TheGrantIsCompleteBeforeTheRevealWhichOnlyMovesTheDisplay) {
    Data().NormalChests.Value(1);
    Data().Gems.Value(10);
    engine::RandomScripted random;
    for (int i = 0; i < 3; ++i) random.PushFloat(0.0f);
    engine::RandomScope scope(random);
    std::vector<std::size_t> handedOver;
    // The observer writes to a local vector while the runner outlives this test body, so the
    // subscription is disposed before the vector goes.
    auto subscription = chests.ChestOpened.Subscribe(
        [&](const ChestRunner::Actions& a) { handedOver.push_back(a.size()); });
    chests.OpenNormalChest();
    EXPECT_EQ(Data().Gems.Value(), 25);
    EXPECT_EQ(display.Gems.Value(), 10) << "the display starts from the balance before the grant";
    EXPECT_EQ(handedOver, std::vector<std::size_t>{3});
    for (const auto& action : chests.RewardActions.Value()) action->GiveFakeReward();
    EXPECT_EQ(display.Gems.Value(), 25);
    chests.CompleteChestSequence();
    EXPECT_TRUE(chests.SequenceDone.Value());
    subscription.Dispose();
}

// The roll comes before the payment: when no row can be picked, the call stops with a warning and
// leaves stock, keys, gems and the counter as they were. Charging first would take the price for
// an empty chest.
TEST_F(ChestRunnerTest, AChestThatRollsNothingIsNeitherTakenNorPaid) {
    struct Case {
        const char* name;
        const char* table;  // nullptr: no chest rows at all
    };
    const std::vector<Case> cases = {
        {"all weights 0",
         "Reward\tRarity\tKey\tBronze\tSilver\tGold\nAddToGemsX5\tCommon\t0\t0\t0\t0\n"},
        {"only rows that are never offered",
         "Reward\tRarity\tKey\tBronze\tSilver\tGold\nBottleX1\tCommon\t1\t1\t1\t1\n"},
        {"no rows", "Reward\tRarity\tKey\tBronze\tSilver\tGold\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table("chests", c.table);
        // Each of the four calls below can be afforded, so a refusal can only come from the empty
        // roll and not from a missing chest or a low balance.
        Data().NormalChests.Value(1);
        Data().GoldChests.Value(1);
        Data().Keys.Value(20);
        Data().Gems.Value(500);
        // With one creature there is no companion yet, which keeps the bottle row out of the pool
        // although its weight is 1.
        Data().LifetimeCreatures.Value(1);
        engine::RandomScripted random;  // a draw would throw
        engine::RandomScope scope(random);
        // A new capture for each case, so the warnings counted at the end are those of this case's
        // four attempts, one per attempt.
        io::LogCapture log;
        chests.OpenNormalChest();
        chests.OpenGoldChest();
        chests.BuyNormalChestWithKeys(true);
        chests.BuySilverChestWithGems();
        EXPECT_EQ(Data().NormalChests.Value(), 1);
        EXPECT_EQ(Data().GoldChests.Value(), 1);
        EXPECT_EQ(Data().Keys.Value(), 20);
        EXPECT_EQ(Data().Gems.Value(), 500);
        EXPECT_EQ(Data().LifetimeAllOpenedChests.Value(), 0);
        EXPECT_TRUE(chests.RewardActions.Value().empty());
        EXPECT_EQ(log.Messages(io::LogLevel::Warning).size(), 4u);
    }
}

// The zero-weight medals row stands first, so its running bound is 0 and a draw of 0.0 would meet
// it. Rows without weight must be left out of the comparison; otherwise a reward meant to be
// impossible appears at the lowest draw.
TEST_F(ChestRunnerTest, ARowOfWeightZeroIsNeverPickedEvenByADrawOfZero) {
    Table("chests",
          "Reward\tRarity\tKey\tBronze\tSilver\tGold\n"
          "AddToMedalsX1\tCommon\t0\t0\t0\t0\nAddToGemsX5\tCommon\t1\t1\t1\t1\n");
    Data().NormalChests.Value(1);
    engine::RandomScripted random;
    for (int i = 0; i < 3; ++i) random.PushFloat(0.0f);
    engine::RandomScope scope(random);
    chests.OpenNormalChest();
    EXPECT_EQ(Granted(), (std::vector<RewardEnum>{G, G, G}));
}

// Chests among the scene's skills, whose cooldowns decide which skill rewards a chest offers.
class ChestSkillTest : public testing::SkillTest {
protected:
    // Constructs the skill collection as well, since skill rewards depend on live cooldowns. In
    // the gold column the tap boost weighs 2 and the gems 1, so the total shows who took part: 3
    // with the skill, 1 without. A bottle let in by mistake would add 5 and be seen at once.
    ChestSkillTest()
        : wallet(FundRunner::Construct()),
          display(FakeFundRunner::Construct()),
          chests(ChestRunner::Construct()),
          skills(SkillCollectionRunner::Construct()) {
        Table("chests",
              "Reward\tRarity\tKey\tBronze\tSilver\tGold\n"
              "AddToSkillTapBoostX1\tEpic\t0\t0\t0\t2\nAddToSkillTNTX1\tEpic\t0\t0\t0\t0\n"
              "AddToGemsX5\tCommon\t0\t0\t0\t1\nBottleX1\tCommon\t0\t0\t0\t5\n");
        Data().LifetimeCreatures.Value(1);  // no companion: no bottle
    }
    // The weight total that each draw of the roll was made over.
    static std::vector<float> Totals(const engine::RandomScripted& random) {
        std::vector<float> totals;
        // The lower end is 0, so the upper end alone tells which rows were candidates for that
        // draw.
        for (const auto& range : random.FloatRanges()) totals.push_back(range.max);
        return totals;
    }
    FundRunner& wallet;
    FakeFundRunner& display;
    ChestRunner& chests;
    SkillCollectionRunner& skills;
};

// The limit is inclusive at 16: a cooldown of 15 leaves the gems alone with a total of 1, while 16
// lets the tap boost in and makes it 3. An active skill stays out even with 400 seconds on its
// cooldown.
TEST_F(ChestSkillTest, ASkillIsOfferedOnlyWhileCoolingDownWithSixteenSecondsLeft) {
    struct Case {
        const char* name;
        int cooldown;
        bool activate;
        float total;  // of the candidates: 3 with the tap boost, 1 without
    };
    // The active case stands last because the skill runner is shared by the cases and nothing in
    // the loop ends the activation.
    const std::vector<Case> cases = {
        {"ready", 0, false, 1.0f},
        {"15 s left", 15, false, 1.0f},
        {"16 s left", 16, false, 3.0f},
        {"active", 400, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillRunner& tapBoost = skills.GetOrCreateSkillRunner(SkillsEnum::TapBoost);
        if (c.activate) tapBoost.ActivateSkill();
        // Written after the activation, so that the case's own cooldown is the one in force during
        // the roll.
        tapBoost.CooldownSeconds.Value(c.cooldown);
        // A cooldown of 100 would qualify this skill, so only its zero weight keeps it from the
        // total.
        skills.GetOrCreateSkillRunner(SkillsEnum::TNT).CooldownSeconds.Value(100);  // weight 0
        engine::RandomScripted random;
        random.PushFloat(0.0f);
        engine::RandomScope scope(random);
        // Asks for one gold chest item directly, which needs no chest in stock.
        ASSERT_EQ(chests.RandomRewards(1, ChestEnum::GoldChest).size(), 1u);
        EXPECT_EQ(Totals(random), std::vector<float>{c.total});
        // The public check has to agree with the pool that the roll really used.
        EXPECT_EQ(ChestRunner::SkillOfferable(SkillsEnum::TapBoost), c.total == 3.0f);
    }
}

// Once a skill reward is rolled, its row leaves the pool for the rest of that chest. The first
// draw of 0.5 lies within the skill's weight of 2; the total then falls from 3 to 1, and both
// remaining draws can only give gems. The grant raises the skill's stock from 3 to 4 and the gems
// by 2 * 5.
TEST_F(ChestSkillTest, AChestHoldsEachSkillRewardAtMostOnceAndRaisesItsStock) {
    SkillRunner& tapBoost = skills.GetOrCreateSkillRunner(SkillsEnum::TapBoost);
    tapBoost.CooldownSeconds.Value(300);
    SkillState& state = SkillStateFactory::GetOrCreateSkillState(SkillsEnum::TapBoost);
    state.Amount.Value(3);
    // Cuts the gold chest from its usual nine items to three, enough to see the pool before and
    // after the skill is taken.
    GameSettings::Instance().GoldChestItemCount = 3;
    Data().GoldChests.Value(1);
    const int gems = Data().Gems.Value();
    engine::RandomScripted random;
    random.PushFloat(0.5f);  // the skill, over a total of 3
    random.PushFloat(1.0f);  // then only the gems are left
    random.PushFloat(0.2f);
    engine::RandomScope scope(random);
    chests.OpenGoldChest();
    ASSERT_EQ(chests.RewardActions.Value().size(), 3u);
    EXPECT_EQ(chests.RewardActions.Value()[0]->Reward.Type, RewardEnum::AddToSkillTapBoost);
    EXPECT_EQ(chests.RewardActions.Value()[0]->Rarity, RarityEnum::Epic);
    EXPECT_EQ(chests.RewardActions.Value()[1]->Reward.Type, G);
    EXPECT_EQ(chests.RewardActions.Value()[2]->Reward.Type, G);
    EXPECT_EQ(Totals(random), (std::vector<float>{3.0f, 1.0f, 1.0f}));
    EXPECT_EQ(state.Amount.Value(), 4);
    EXPECT_EQ(Data().Gems.Value(), gems + 10);
}

// This fixture constructs no skill collection, so there is no cooldown to ask about and the skill
// row is left out. The draw of 0.0 would land on that row if it were offered, as it comes first.
TEST_F(ChestRunnerTest, ASceneWithoutSkillsOffersNoSkillReward) {
    Table("chests",
          "Reward\tRarity\tKey\tBronze\tSilver\tGold\n"
          "AddToSkillTapBoostX1\tEpic\t0\t0\t0\t2\nAddToGemsX5\tCommon\t0\t0\t0\t1\n");
    engine::RandomScripted random;
    random.PushFloat(0.0f);
    engine::RandomScope scope(random);
    EXPECT_EQ(chests.RandomRewards(1, ChestEnum::GoldChest)[0].Reward.Type, G);
    EXPECT_EQ(random.FloatRanges()[0].max, 1.0f);
}

// At 120 gems the gold chest lacks 200 - 120 = 80 and the silver one 150 - 120 = 30. The source
// has no draws scripted, so the price is checked before any roll is made.
TEST_F(ChestRunnerTest, TooFewGemsReportsTheShortfallAndOpensNothing) {
    Data().Gems.Value(120);
    std::vector<std::int32_t> shortfalls;
    auto subscription =
        wallet.NotEnoughGems.Subscribe([&](std::int32_t n) { shortfalls.push_back(n); });
    engine::RandomScripted random;
    engine::RandomScope scope(random);
    chests.BuyGoldChestWithGems();
    chests.BuySilverChestWithGems();
    EXPECT_EQ(shortfalls, (std::vector<std::int32_t>{80, 30}));
    EXPECT_EQ(Data().Gems.Value(), 120);
    EXPECT_TRUE(chests.RewardActions.Value().empty());
    subscription.Dispose();
}

// The flags are derived from the record and change with it, with no refresh call. With 150 gems
// the silver chest at 150 is within reach and the gold one at 200 is not.
TEST_F(ChestRunnerTest, TheFlagsFollowStockKeysAndGems) {
    EXPECT_FALSE(chests.HaveFreeChestsToOpen.Value());
    Data().SilverChests.Value(1);
    Data().Keys.Value(20);
    Data().Gems.Value(150);
    EXPECT_TRUE(chests.CanOpenSilverChest.Value());
    EXPECT_TRUE(chests.HaveFreeChestsToOpen.Value());
    EXPECT_TRUE(chests.CanBuyNormalChestWithKeys.Value());
    EXPECT_TRUE(chests.CanBuySilverChestWithGems.Value());
    EXPECT_FALSE(chests.CanBuyGoldChestWithGems.Value());
    engine::RandomScripted random;
    // A silver chest holds six items, so six draws are needed.
    for (int i = 0; i < 6; ++i) random.PushFloat(0.0f);
    engine::RandomScope scope(random);
    chests.OpenSilverChest();
    // The one stocked chest was silver; with it gone the combined flag drops too.
    EXPECT_FALSE(chests.HaveFreeChestsToOpen.Value());
}

TEST_F(ChestRunnerTest, AFinishedKeyChestAdOpensTwiceTheItemsOnlyWithTheKeys) {
    Data().Keys.Value(19);
    engine::RandomScripted random;
    engine::RandomScope scope(random);
    // With 19 keys the call must return before rolling, as no draw has been scripted yet. One more
    // key makes the price and the same call yields six items, twice the usual three.
    chests.KeyChestAdFinished();
    EXPECT_TRUE(chests.RewardActions.Value().empty());
    EXPECT_EQ(Data().Keys.Value(), 19);
    Data().Keys.Value(20);
    for (int i = 0; i < 6; ++i) random.PushFloat(0.0f);
    chests.KeyChestAdFinished();
    EXPECT_EQ(Granted().size(), 6u);
    EXPECT_EQ(Data().Keys.Value(), 0);  // six gem rows: the 20 keys spent
}

// The key-chest ad through the scene's ad runner: its wait, its text and its double chest.
class ChestRunnerAdTest : public testing::AdTest {
protected:
    // Clears the singletons and the loader's process-wide state, then builds a bare Main scene.
    // The ad runner is constructed before the chest runner, which follows its readiness and its
    // finished ads, and PostInit comes once all of them exist.
    ChestRunnerAdTest() {
        SingletonManager::ReleaseAll();
        SceneLoader::ResetProcessStateForTests();
        engine.Scenes().Register("Main", [](engine::Scene&) {});
        engine.Scenes().LoadScene("Main");
        engine.Step();
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
        Economies::Instance().LoadTable("chests", kChests);
        FundRunner::Construct();
        FakeFundRunner::Construct();
        ads = &AdRunner::Construct();
        chests = &ChestRunner::Construct();
        chests->PostInit();
    }
    // Runs before the base fixture is torn down, so the runners are released while the engine and
    // the ad doubles still exist.
    ~ChestRunnerAdTest() override {
        SingletonManager::ReleaseAll();
        SceneLoader::ResetProcessStateForTests();
    }
    AdRunner* ads = nullptr;
    ChestRunner* chests = nullptr;
};

TEST_F(ChestRunnerAdTest, AFinishedAdOpensADoubleKeyChestAndStartsTheWait) {
    SetFrequencies("KeyChest\t5\t10\n");
    mediation.SetFinishEveryAd(true);
    EXPECT_EQ(chests->DoubleAdTime.Value(), 0);
    EXPECT_EQ(chests->DoubleAdTimeLeft.Value(), "AD.Placement.NotAvailable");
    PlayerData::Instance().Keys.Value(21);
    // A seeded source instead of a script: which kinds come up does not matter here, so the check
    // below counts them.
    engine::RandomScope scope(7);
    ads->ShowAd(AdPlacement::KeyChest);
    Frames(2);
    EXPECT_EQ(chests->RewardActions.Value().size(), 6u);
    // Takes the payment out of the balance, leaving the keys that were granted. With four keys
    // rows, for example, 21 - 20 + 8 = 9 in the record, and 9 - 21 + 20 = 8 equals four times 2.
    EXPECT_EQ(PlayerData::Instance().Keys.Value() - 21 + 20, [&] {
        int keys = 0;
        for (const auto& a : chests->RewardActions.Value()) {
            if (a->Reward.Type == K) keys += 2;
        }
        return keys;
    }());
    // The wait is sampled once a second, so it is sampled by hand here to see the new value
    // straight after the ad.
    chests->SampleAdTime();
    EXPECT_GT(chests->DoubleAdTime.Value(), 0);
    EXPECT_FALSE(chests->DoubleAdAvailable.Value());
    EXPECT_NE(chests->DoubleAdTimeLeft.Value(), "AD.Placement.NotAvailable");
    EXPECT_FALSE(chests->DoubleAdTimeLeft.Value().empty());
}

// The double ad follows the ad runner's readiness as it changes, between the once-a-second
// samples of its wait.
TEST_F(ChestRunnerAdTest, TheDoubleAdIsOfferedAsSoonAsAnAdIsReadyAndWithdrawnWhenItIsNot) {
    SetFrequencies("KeyChest\t5\t10\n");
    chests->SampleAdTime();
    ASSERT_EQ(chests->DoubleAdTime.Value(), 0);
    EXPECT_FALSE(chests->DoubleAdAvailable.Value()) << "no ad loaded";
    // No sample is taken inside the loop, so the flag can change only by following the readiness
    // itself. Going back to true shows that a withdrawn offer returns.
    for (const bool ready : {true, false, true}) {
        SCOPED_TRACE(ready);
        mediation.SetAvailable(ready);
        ASSERT_EQ(ads->AdReady().Value(), ready);
        EXPECT_EQ(chests->DoubleAdAvailable.Value(), ready);
    }
}

// 40 keys would pay for two key chests, so the untouched balance comes from the outcome and the
// placement, not from a lack of keys.
TEST_F(ChestRunnerAdTest, SkippedFailedAndOtherPlacementsOpenNothing) {
    SetFrequencies("KeyChest\t5\t10\nDrill\t5\t10\n");
    PlayerData::Instance().Keys.Value(40);
    mediation.SetAvailable(true);
    network.QueueOutcome(sdk::AdOutcome::Skipped);
    ads->ShowAd(AdPlacement::KeyChest);
    Frames(3);
    network.QueueOutcome(sdk::AdOutcome::Finished);
    // This ad does finish, but for another placement, and the chest runner must ignore it.
    ads->ShowAd(AdPlacement::Drill);
    Frames(3);
    EXPECT_TRUE(chests->RewardActions.Value().empty());
    EXPECT_EQ(PlayerData::Instance().Keys.Value(), 40);
}

}  // namespace
}  // namespace delve
