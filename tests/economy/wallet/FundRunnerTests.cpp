// The wallet: coin gains and taps added once per frame, every other change at once with its
// lifetime counter and analytics record, refused payments, the backpack, and prestige banking.
#include "economy/wallet/FundRunner.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/lifetimes/RoutineHostBehaviour.h"
#include "core/lifetimes/SingletonManager.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Subject.h"
#include "services/analytics/GameAnalytics.h"
#include "state/enums/BlockType.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

// Exercises the wallet against a real player record and a recording analytics service. Tests set
// balances directly, call the wallet and compare the record, the notifications and the events.
// Coin gains and block taps wait in the wallet until a frame's flush, a release of the singletons
// or a prestige, so tests about frames must start the flushing first; payments and the other gains
// show in the record straight away. The prestige fixture builds on this one and adds conversion
// bonuses.
class FundRunnerTest : public testing::EconomyTest {
protected:
    FundRunnerTest() : wallet(FundRunner::Construct()) { StartAnalytics(); }
    // Handlers in the tests write to local variables that are gone once the test body returns. The
    // subscriptions are ended here, before the base fixture is torn down, so that no later change
    // of the record reaches them.
    ~FundRunnerTest() override { subscriptions.Dispose(); }

    // The wallet flushing on a host, as the main scene does.
    void Flushing() {
        // The flush needs a host component to run on. A test that does not call this keeps its
        // coin gains and taps pending however many frames pass.
        wallet.StartFlushing(
            engine::GameObject::Create("Host").AddComponent<RoutineHostBehaviour>());
    }
    std::vector<std::int64_t> Backpack() const { return Values(Data().BlocksInBackpack); }
    std::vector<std::int64_t> Banked() const { return Values(Data().BlocksCollected); }
    std::vector<std::int64_t> Destroyed() const { return Values(Data().LifetimeBlocksDestroyed); }
    // Copies the cells into plain numbers, so that a whole row of materials can be compared at
    // once, in block type order from grass at 0 to relics at 6.
    static std::vector<std::int64_t> Values(const PlayerData::CellList<std::int64_t>& cells) {
        std::vector<std::int64_t> out;
        for (const auto& cell : cells) out.push_back(cell.Value());
        return out;
    }
    std::string Param(const std::string& event, std::size_t index, const std::string& key) const {
        const auto events = analytics.EventsNamed(event);
        // A missing event or parameter comes back as a marker text, so the comparison fails with a
        // readable message instead of reading past the end of the list.
        if (index >= events.size()) return "<no event>";
        return events[index].Parameter(key).value_or("<no parameter>");
    }

    FundRunner& wallet;
    rx::CompositeDisposable subscriptions;
};

TEST_F(FundRunnerTest, CoinGainsOfOneFrameArriveOnceAsTheirSum) {
    Data().Coins.Value(BigDouble(100.0));
    Data().LifetimeCoins.Value(BigDouble(1000.0));
    Flushing();
    std::vector<BigDouble> coins;
    std::vector<BigDouble> lifetime;
    Data()
        .Coins.Skip(1)
        .Subscribe([&](const BigDouble& v) { coins.push_back(v); })
        .AddTo(subscriptions);
    Data()
        .LifetimeCoins.Skip(1)
        .Subscribe([&](const BigDouble& v) { lifetime.push_back(v); })
        .AddTo(subscriptions);

    wallet.AddCoins(BigDouble(1.0));
    wallet.AddCoins(BigDouble(2.0));
    wallet.AddCoins(BigDouble(3.5));
    EXPECT_EQ(Data().Coins.Value(), BigDouble(100.0));  // not before the frame's flush
    engine.Step();
    // Added in the same order as the gains, so that rounding cannot make the two sums differ. The
    // sum is 6.5, which gives 106.5 coins and 1006.5 lifetime coins, each written once.
    const BigDouble sum = BigDouble(1.0) + BigDouble(2.0) + BigDouble(3.5);
    EXPECT_EQ(coins, std::vector<BigDouble>{BigDouble(100.0) + sum});
    EXPECT_EQ(lifetime, std::vector<BigDouble>{BigDouble(1000.0) + sum});
    EXPECT_EQ(wallet.PendingCoins(), BigDouble::ZERO);

    engine.StepFrames(2);  // frames without gains write nothing
    EXPECT_EQ(coins.size(), 1u);
    EXPECT_EQ(lifetime.size(), 1u);
}

TEST_F(FundRunnerTest, APaymentAppliesAtOnceBeforeTheFramesGains) {
    Data().Coins.Value(BigDouble(50.0));
    Flushing();
    wallet.AddCoins(BigDouble(30.0));
    // The payment sees only the 50 coins in the record, not the 30 pending, and so leaves -30. The
    // flush then brings the balance to 0. Lifetime coins count the gain of 30 and are not lowered
    // by the payment.
    wallet.RemoveCoins(BigDouble(80.0));
    EXPECT_EQ(Data().Coins.Value(), BigDouble(-30.0));  // no floor
    engine.Step();
    EXPECT_EQ(Data().Coins.Value(), BigDouble::ZERO);
    EXPECT_EQ(Data().LifetimeCoins.Value(), BigDouble(30.0));
}

TEST_F(FundRunnerTest, TapsOfOneFrameAreCountedOnce) {
    Data().LifetimeBlocksTaps.Value(10);
    Flushing();
    int notifications = 0;
    Data()
        .LifetimeBlocksTaps.Skip(1)
        .Subscribe([&](std::int64_t) { ++notifications; })
        .AddTo(subscriptions);
    // Five taps wait in the wallet while the record stays at 10. The flush writes 15 in one go, so
    // listeners hear one change and not five.
    for (int i = 0; i < 5; ++i) wallet.CountBlockTap();
    EXPECT_EQ(Data().LifetimeBlocksTaps.Value(), 10);
    engine.Step();
    EXPECT_EQ(Data().LifetimeBlocksTaps.Value(), 15);
    EXPECT_EQ(notifications, 1);
}

TEST_F(FundRunnerTest, PendingGainsReachTheRecordWhenTheSceneIsReleased) {
    wallet.AddCoins(BigDouble(9.0));  // never flushed: no PostInit, as in the gamble scene
    wallet.CountBlockTap();
    // Releasing must write the pending amounts into the record before the wallet goes away, or
    // they would be lost. From here on the test reads only the record, since the wallet's instance
    // is gone.
    SingletonManager::ReleaseAll();
    EXPECT_EQ(Data().Coins.Value(), BigDouble(9.0));
    EXPECT_EQ(Data().LifetimeCoins.Value(), BigDouble(9.0));
    EXPECT_EQ(Data().LifetimeBlocksTaps.Value(), 1);
    EXPECT_EQ(FundRunner::Instance(), nullptr);
}

TEST_F(FundRunnerTest, ABrokenBlockFillsTheBackpackByItsMaterial) {
    struct Case {
        int type;
        std::vector<std::int64_t> backpack;
        std::vector<std::int64_t> destroyed;
    };
    const std::vector<std::int64_t> none(7, 0);
    // A material raises its own place in both lists. Gold is counted as destroyed at place 5 but
    // stays out of the backpack. Types outside the seven counted ones, the negative one included,
    // change neither list.
    const std::vector<Case> cases = {
        {static_cast<int>(BlockType::Grass), {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}},
        {static_cast<int>(BlockType::Metal), {0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 1, 0, 0}},
        // Gold pays coins instead of filling the backpack.
        {static_cast<int>(BlockType::Gold), none, {0, 0, 0, 0, 0, 1, 0}},
        {static_cast<int>(BlockType::Relics), {0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 1}},
        {static_cast<int>(BlockType::NumCraftingTypes), none, none},
        {static_cast<int>(BlockType::Diamond), none, none},
        {static_cast<int>(BlockType::TNT), none, none},
        {-1, none, none},
    };
    io::LogCapture log;
    for (const Case& c : cases) {
        // Starts each case from a new record; otherwise the counts of earlier cases would add up.
        NewGame::Fill(Data(), 0);
        wallet.CountBlockDestroy(c.type);
        EXPECT_EQ(Backpack(), c.backpack) << c.type;
        EXPECT_EQ(Destroyed(), c.destroyed) << c.type;
    }
}

TEST_F(FundRunnerTest, TheBackpackRefusesATypeOutsideTheMaterials) {
    io::LogCapture log;
    wallet.AddResource(static_cast<int>(BlockType::Stone), 4);
    // 7 is the first index past relics at 6. It, the diamond and the negative index are each
    // refused with one warning, which makes the three counted below.
    wallet.AddResource(7, 5);
    wallet.AddResource(static_cast<int>(BlockType::Diamond), 5);
    wallet.AddResource(-3, 5);
    EXPECT_EQ(Backpack(), (std::vector<std::int64_t>{0, 0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(log.Messages(io::LogLevel::Warning).size(), 3u);
    wallet.AddRelicsToBackpak(BigDouble(2.6));  // rounded to a whole unit
    EXPECT_EQ(Backpack()[6], 3);
}

TEST_F(FundRunnerTest, GemGainsReportTheirRecordBeforeTheBalanceChanges) {
    Data().Gems.Value(40);
    Data().LifetimeGems.Value(400);
    Data().MainChunk.Value(17);
    std::vector<std::int32_t> gemsWhenReported;
    // The handler reads the balance at the moment of the report, which shows the order of the two
    // steps: 40 before the gain of 25, then 65 before the payment of 15.
    GameAnalytics::Instance()
        .GemTransactions
        .Subscribe([&](const GemTransaction&) { gemsWhenReported.push_back(Data().Gems.Value()); })
        .AddTo(subscriptions);

    wallet.AddGems(25, "AddToGems", "rewards");
    EXPECT_EQ(Data().Gems.Value(), 65);
    EXPECT_EQ(Data().LifetimeGems.Value(), 425);
    wallet.RemoveGems(15, "booster", "shop");
    EXPECT_EQ(Data().Gems.Value(), 50);
    // Spending leaves the lifetime count where the gain put it, at 400 + 25.
    EXPECT_EQ(Data().LifetimeGems.Value(), 425);

    EXPECT_EQ(gemsWhenReported, (std::vector<std::int32_t>{40, 65}));
    ASSERT_EQ(analytics.EventsNamed("Gem_Transaction").size(), 2u);
    const auto add = analytics.EventsNamed("Gem_Transaction")[0].parameters;
    EXPECT_EQ(add, (sdk::Analytics::Parameters{{"Amount", "25"},
                                               {"Transaction", "addFunds"},
                                               {"Reason", "AddToGems"},
                                               {"Type", "rewards"},
                                               {"Current_Chunk", "17"}}));
    EXPECT_EQ(Param("Gem_Transaction", 1, "Transaction"), "spendFunds");
    EXPECT_EQ(Param("Gem_Transaction", 1, "Amount"), "15");
}

TEST_F(FundRunnerTest, SpendingMoreGemsThanHeldDoesNothingAndReportsTheShortfall) {
    Data().Gems.Value(30);
    std::vector<std::int32_t> shortfalls;
    wallet.NotEnoughGems.Subscribe([&](std::int32_t missing) { shortfalls.push_back(missing); })
        .AddTo(subscriptions);
    io::LogCapture log;
    // 50 asked with 30 held is 20 short. The payment is refused as a whole: no gems are taken and
    // no transaction is recorded, and listeners are told the missing amount, not the price.
    wallet.RemoveGems(50, "gear", "upgrade");
    EXPECT_EQ(Data().Gems.Value(), 30);
    EXPECT_EQ(shortfalls, std::vector<std::int32_t>{20});
    EXPECT_TRUE(analytics.EventsNamed("Gem_Transaction").empty());
    EXPECT_TRUE(log.Contains("20 gems short"));

    wallet.RemoveGems(30, "gear", "upgrade");  // the whole balance may be spent
    EXPECT_EQ(Data().Gems.Value(), 0);
    // Still the one report from the refusal: paying exactly the balance is no shortfall.
    EXPECT_EQ(shortfalls.size(), 1u);
}

TEST_F(FundRunnerTest, AGemPriceIsPaidForAGrantOnlyWhenTheBalanceCoversIt) {
    struct Case {
        std::int32_t balance, price;
        bool paid;
        std::int32_t after;
        std::vector<std::int32_t> shortfalls;
    };
    // The columns are balance, price, whether it is paid, the balance afterwards and the reported
    // shortfalls. The edge lies between a price of 30, which empties a balance of 30, and 31,
    // which is refused and reported as 1 short.
    const Case cases[] = {
        {30, 30, true, 0, {}},                            // exactly the balance
        {30, 12, true, 18, {}},   {30, 0, true, 30, {}},  // a free grant is paid without a payment
        {30, 31, false, 30, {1}},  // one short: nothing taken, the shortfall told
        {0, 5, false, 0, {5}},
    };
    for (const Case& c : cases) {
        Data().Gems.Value(c.balance);
        std::vector<std::int32_t> shortfalls;
        // Declared after the list its handler writes to, so it goes out of scope before that list
        // does at the end of each case.
        rx::CompositeDisposable heard;
        wallet.NotEnoughGems.Subscribe([&](std::int32_t missing) { shortfalls.push_back(missing); })
            .AddTo(heard);
        io::LogCapture log;
        EXPECT_EQ(wallet.PayGems(c.price, "booster", "boosters"), c.paid)
            << c.balance << " " << c.price;
        EXPECT_EQ(Data().Gems.Value(), c.after) << c.balance << " " << c.price;
        EXPECT_EQ(shortfalls, c.shortfalls) << c.balance << " " << c.price;
    }
}

TEST_F(FundRunnerTest, GemsKeysAndMedalsStopAtTheLargestBalance) {
    // Each gain here would pass the largest 32-bit value: INT_MAX - 1 plus 5 does not fit, for
    // example. The sum has to be capped without overflowing on the way, as signed overflow is
    // undefined. Balance and lifetime count are capped separately, so one can already be full
    // while the other still rises.
    Data().Gems.Value(INT_MAX - 1);
    Data().LifetimeGems.Value(INT_MAX - 1);
    Data().Keys.Value(INT_MAX);
    Data().LifetimeKeys.Value(INT_MAX - 2);
    Data().Medals.Value(INT_MAX - 3);
    wallet.AddGems(5, "r", "t");
    wallet.AddKeys(5, "r");
    wallet.AddMedals(10);
    EXPECT_EQ(Data().Gems.Value(), INT_MAX);
    EXPECT_EQ(Data().LifetimeGems.Value(), INT_MAX);
    EXPECT_EQ(Data().Keys.Value(), INT_MAX);
    EXPECT_EQ(Data().LifetimeKeys.Value(), INT_MAX);
    EXPECT_EQ(Data().Medals.Value(), INT_MAX);
}

TEST_F(FundRunnerTest, KeyGainsStampTheRaisedLifetimeCount) {
    Data().Keys.Value(1);
    Data().LifetimeKeys.Value(10);
    wallet.AddKeys(4, "chest");
    EXPECT_EQ(Data().Keys.Value(), 5);
    EXPECT_EQ(Param("Key_Added", 0, "Amount"), "4");
    EXPECT_EQ(Param("Key_Added", 0, "Reason"), "chest");
    // The event carries 10 + 4, so the lifetime count must be raised before the record is made.
    EXPECT_EQ(Param("Key_Added", 0, "Lifetime_Keys"), "14");
}

TEST_F(FundRunnerTest, PayingTheKeyChestPriceRecordsOneOpenedKeyChest) {
    Data().Keys.Value(30);
    Data().LifetimeAllOpenedChests.Value(7);
    io::LogCapture log;
    // The balance goes 30, 10, 5, and the last payment of 6 is refused with a warning. Only the
    // payment of 20 makes a chest record; the payment of 5 takes its keys without one. The record
    // carries the lifetime count of opened chests as it stands, 7, because paying keys does not
    // raise it.
    wallet.RemoveKeys(20);  // the default key price of a normal chest
    wallet.RemoveKeys(5);
    wallet.RemoveKeys(6);  // more than is left: refused
    EXPECT_EQ(Data().Keys.Value(), 5);
    ASSERT_EQ(analytics.EventsNamed("Chest_Transaction").size(), 1u);
    EXPECT_EQ(analytics.EventsNamed("Chest_Transaction")[0].parameters,
              (sdk::Analytics::Parameters{{"Amount", "1"},
                                          {"Transaction", "openKeyChest"},
                                          {"Reason", "open"},
                                          {"Lifetime_Opened_Chests", "7"}}));
    EXPECT_EQ(log.Messages(io::LogLevel::Warning).size(), 1u);
}

TEST_F(FundRunnerTest, ChestStocksChangeAfterTheirRecord) {
    struct Case {
        std::function<void(std::int32_t, const std::string&)> add;
        std::function<void(std::int32_t)> remove;
        // Held by value, yet the test expects to see through it what the wallet writes to the
        // record. A copy of the property must therefore share its value with the original.
        rx::ReactiveProperty<std::int32_t> stock;
        const char* added;
        const char* opened;
    };
    FundRunner* w = &wallet;
    const std::vector<Case> cases = {
        {[w](std::int32_t n, const std::string& r) { w->AddNormalChests(n, r); },
         [w](std::int32_t n) { w->RemoveNormalChests(n); }, Data().NormalChests, "addBronzeChest",
         "openBronzeChest"},
        {[w](std::int32_t n, const std::string& r) { w->AddSilverChests(n, r); },
         [w](std::int32_t n) { w->RemoveSilverChests(n); }, Data().SilverChests, "addSilverChest",
         "openSilverChest"},
        {[w](std::int32_t n, const std::string& r) { w->AddGoldChests(n, r); },
         [w](std::int32_t n) { w->RemoveGoldChests(n); }, Data().GoldChests, "addGoldChest",
         "openGoldChest"},
    };
    for (Case c : cases) {
        // Clearing puts this case's gain at event 0 and its removal at event 1, which the index
        // arguments below depend on.
        analytics.Clear();
        c.stock.Value(2);
        // The stock goes from 2 to 5 with the gain and to 4 with the removal. The reason of a gain
        // is the caller's; a removal is recorded as "open".
        c.add(3, "shop");
        EXPECT_EQ(c.stock.Value(), 5) << c.added;
        c.remove(1);
        EXPECT_EQ(c.stock.Value(), 4) << c.opened;
        EXPECT_EQ(Param("Chest_Transaction", 0, "Transaction"), c.added);
        EXPECT_EQ(Param("Chest_Transaction", 0, "Reason"), "shop");
        EXPECT_EQ(Param("Chest_Transaction", 0, "Amount"), "3");
        EXPECT_EQ(Param("Chest_Transaction", 1, "Transaction"), c.opened);
        EXPECT_EQ(Param("Chest_Transaction", 1, "Reason"), "open");
    }
    wallet.OpenChests(2);
    EXPECT_EQ(Data().LifetimeAllOpenedChests.Value(), 2);
    // The two events are those left from the last case of the loop.
    EXPECT_EQ(analytics.EventsNamed("Chest_Transaction").size(), 2u);  // opening records nothing
}

TEST_F(FundRunnerTest, BerriesGoToTheHerosRecordMadeWhenMissing) {
    Table("heros",
          "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
          "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
          "0\tGroundMelee\t0\t5\t2\t1\t1\t1\n1\tGroundMelee\t5\t1\t2\t1\t1\t1\n"
          "2\tGroundMelee\t5\t1\t2\t1\t1\t1\n3\tGroundMelee\t5\t1\t2\t1\t1\t1\n");
    // With no records at all, a gift to hero 3 must create the ones before it too, since a hero's
    // index is also its place in the list. The table has four heroes, so four records are made and
    // only the last holds berries.
    Data().HeroStates.clear();
    Data().LifetimeBerries.Value(100);
    wallet.AddBerry(6, 3, "gift");
    ASSERT_EQ(Data().HeroStates.size(), 4u);
    EXPECT_EQ(Data().HeroStates[3]->UnusedBerries.Value(), 6);
    EXPECT_EQ(Data().HeroStates[1]->UnusedBerries.Value(), 0);
    EXPECT_EQ(Data().LifetimeBerries.Value(), 106);
    EXPECT_EQ(
        analytics.EventsNamed("Berry_Added")[0].parameters,
        (sdk::Analytics::Parameters{
            {"Amount", "6"}, {"HeroIndex", "3"}, {"Reason", "gift"}, {"Lifetime_Berries", "106"}}));
    io::LogCapture log;
    wallet.AddBerry(1, -1, "gift");  // no such hero
    // The table ends at index 3. Making a record for 4 would leave a hero state without a table
    // row behind it.
    wallet.AddBerry(1, 4, "gift");   // past the table: refused, no record made
    EXPECT_EQ(Data().LifetimeBerries.Value(), 106);
    EXPECT_EQ(Data().HeroStates.size(), 4u);
    EXPECT_EQ(analytics.EventsNamed("Berry_Added").size(), 1u);
}

TEST_F(FundRunnerTest, BankedMaterialsArePaidWithOrWithoutAFloor) {
    for (int t = 0; t < 7; ++t) Data().BlocksCollected[t].Value(10);
    CraftingRequirement price;
    price.Resources = {3, 0, 12, 0, 0, 0, 11};
    // With 10 of each banked, the price of 3 leaves 7, while the prices of 12 and 11 stop at 0
    // instead of going to -2 and -1.
    wallet.RemoveFromFundsOrZero(price);
    EXPECT_EQ(Banked(), (std::vector<std::int64_t>{7, 10, 0, 10, 10, 10, 0}));
    // The same price again, now without a floor: 7 - 3 is 4, and the two empty stocks fall to -12
    // and -11. Checking that the price is covered is thus the caller's part.
    wallet.RemoveFromFunds(price);
    EXPECT_EQ(Banked(), (std::vector<std::int64_t>{4, 10, -12, 10, 10, 10, -11}));
}

TEST_F(FundRunnerTest, RelicsBankedRaiseTheLifetimeCount) {
    Data().LifetimeRelics.Value(5);
    wallet.AddRelicsToFunds(BigDouble(4.0));
    // The amount goes to two places at once: the lifetime count rises from 5 to 9 and the bank's
    // relic place, index 6, from 0 to 4.
    EXPECT_EQ(Data().LifetimeRelics.Value(), 9);
    EXPECT_EQ(Banked()[6], 4);
}

// The conversion bonuses of a prestige come from the combined bonuses.
class PrestigeBankingTest : public FundRunnerTest {
protected:
    // Replaces two of the gear bonus sources with streams that give one fixed value and leaves the
    // rest as Origins supplies them. Call it before the prestige, since banking reads the combined
    // bonuses.
    void Conversions(float jelly, float grass) {
        CumulativeBonusRunner& bonuses = CumulativeBonusRunner::Construct();
        auto sources = CumulativeBonusRunner::Sources::Origins();
        sources.gearBoosts[static_cast<int>(BonusTypeEnum::ConvertJelly)] =
            rx::Observable<float>::Return(jelly);
        sources.gearBoosts[static_cast<int>(BonusTypeEnum::ConvertGrass)] =
            rx::Observable<float>::Return(grass);
        bonuses.Combine(sources);
    }
};

TEST_F(PrestigeBankingTest, TheBackpackIsBankedByItsConversionBonusesAndEmptied) {
    Conversions(1.5f, 1.5f);
    // Both bonuses are 1.5. The 3 grass become 4.5 and are banked as 4, a whole number, and the 10
    // relics become 15. The other materials are banked one for one. Each place starts at 100 in
    // the bank, so the expected values show what was added.
    const std::vector<std::int64_t> carried = {3, 2, 0, 5, 1, 4, 10};
    for (int t = 0; t < 7; ++t) Data().BlocksInBackpack[t].Value(carried[t]);
    for (int t = 0; t < 7; ++t) Data().BlocksCollected[t].Value(100);
    Data().LifetimeRelics.Value(20);
    Data().Coins.Value(BigDouble(500.0));
    Data().LifetimeCoins.Value(BigDouble(900.0));
    wallet.AddCoins(BigDouble(7.0));  // still pending

    wallet.PrestigeFunds();

    EXPECT_EQ(Banked(), (std::vector<std::int64_t>{104, 102, 100, 105, 101, 104, 115}));
    // The lifetime count grows by the 15 relics banked after conversion, not by the 10 carried.
    EXPECT_EQ(Data().LifetimeRelics.Value(), 35);
    EXPECT_EQ(Backpack(), std::vector<std::int64_t>(7, 0));
    // Both the 500 held and the 7 pending are gone. Had the 7 stayed pending, the next flush would
    // have paid them into the new run.
    EXPECT_EQ(Data().Coins.Value(), BigDouble::ZERO);
    // The pending gain counted for the ending run and does not join the next one.
    EXPECT_EQ(Data().LifetimeCoins.Value(), BigDouble(907.0));
    EXPECT_EQ(wallet.PendingCoins(), BigDouble::ZERO);
}

TEST_F(PrestigeBankingTest, OnlyTheResetPhaseOfAPrestigeBanks) {
    // Factors of 1 keep the conversion out of the result, so 8 carried must be 8 banked.
    Conversions(1.0f, 1.0f);
    rx::Subject<PrestigeOrder> phases;
    wallet.ListenToPrestige(phases);
    Data().BlocksInBackpack[0].Value(8);
    // The two phases are sent before the init phase to show that neither banks anything by itself;
    // the order here is not the order of a prestige.
    phases.OnNext(PrestigeOrder::PrestigeStart);
    phases.OnNext(PrestigeOrder::PrestigePost);
    EXPECT_EQ(Backpack()[0], 8);
    phases.OnNext(PrestigeOrder::PrestigeInit);
    EXPECT_EQ(Backpack()[0], 0);
    EXPECT_EQ(Banked()[0], 8);
}

}  // namespace
}  // namespace delve
