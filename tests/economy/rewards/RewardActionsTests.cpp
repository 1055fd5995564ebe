// What each reward action pays for real and what it shows on the display copy.
#include "economy/rewards/RewardActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/wallet/FakeFundRunner.h"
#include "economy/wallet/FundRunner.h"
#include "state/enums/BlockType.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

// Pairs the real wallet with its display copy, so that a test can tell what GiveReward pays from
// what GiveFakeReward merely shows.
class RewardActionsTest : public testing::EconomyTest {
protected:
    RewardActionsTest() : wallet(FundRunner::Construct()), display(FakeFundRunner::Construct()) {
        // Three heroes are needed because the berry case pays hero index 2.
        Table("heros",
              "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
              "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
              "0\tGroundMelee\t0\t5\t2\t1\t1\t1\n1\tGroundMelee\t5\t1\t2\t1\t1\t1\n"
              "2\tGroundMelee\t5\t1\t2\t1\t1\t1\n");
        Data().Gems.Value(10);
        StartAnalytics();
        Data().Keys.Value(4);
        Data().Coins.Value(BigDouble(100.0));
        // Brings the display copy level with the balances just set, so that later differences come
        // from the rewards.
        display.CopyFunds();
    }
    // The display copy's coins, gems and keys.
    std::string Shown() const {
        // Joining the three counters into one text lets a single comparison notice a change in
        // whichever of them moves. Medals, chests, relics, berries and skill uses are not part of
        // it.
        return display.Coins.Value().ToString() + "/" + std::to_string(display.Gems.Value()) + "/" +
               std::to_string(display.Keys.Value());
    }
    FundRunner& wallet;
    FakeFundRunner& display;
};

// One row of the grant table: how to build the action, how to recognise its payment in the player
// data, and whether the display copy should move.
struct GrantCase {
    const char* name;
    // A function and not a finished action, so that the action is created after the player data
    // has been reset for its row.
    std::function<std::shared_ptr<RewardAction>()> make;
    std::function<bool(const PlayerData&)> paid;
    bool movesDisplay;
};

RewardData R(RewardEnum kind, double amount) {
    return {kind, BigDouble(amount)};
}

TEST_F(RewardActionsTest, EachActionPaysItsBalanceAndOnlyCountersWithADisplayMove) {
    const auto common = RarityEnum::Common;
    const std::vector<GrantCase> cases = {
        {"coins in full",
         [&] {
             // An amount far beyond the range of a 64-bit integer, which the coins must take
             // without being clamped.
             return std::make_shared<AddCoinRewardAction>(R(RewardEnum::AddToCoins, 1.5e40), common,
                                                          std::nullopt);
         },
         [](const PlayerData& d) {
             // The expected value is added up with BigDouble as well, so that both sides round the
             // same way.
             return d.Coins.Value() == BigDouble(100.0) + BigDouble(1.5e40);
         },
         true},
        {"multiplied coins at their fixed price",
         [&] {
             // The price of 600 already includes the multiplier 3. The balance becomes 100 + 600 =
             // 700; applying the 3 again would give 1900.
             return std::make_shared<MultiplyCoinRewardAction>(
                 R(RewardEnum::MultiplyCoins, 3.0), common, BigDouble(600.0), std::nullopt);
         },
         [](const PlayerData& d) { return d.Coins.Value() == BigDouble(700.0); }, true},
        {"gems",
         [&] {
             // Gems raise two counters: the balance from 10 to 15, and the lifetime total from the
             // 0 set in the loop to 5.
             return std::make_shared<GemRewardAction>(R(RewardEnum::AddToGems, 5.0), common,
                                                      std::nullopt);
         },
         [](const PlayerData& d) { return d.Gems.Value() == 15 && d.LifetimeGems.Value() == 5; },
         true},
        {"keys",
         [&] {
             return std::make_shared<KeyRewardAction>(R(RewardEnum::AddToKeys, 2.0), common,
                                                      std::nullopt);
         },
         [](const PlayerData& d) { return d.Keys.Value() == 6; }, true},
        {"medals",
         [&] {
             return std::make_shared<MedalRewardAction>(R(RewardEnum::AddToMedals, 7.0), common,
                                                        std::nullopt);
         },
         [](const PlayerData& d) { return d.Medals.Value() == 7; }, false},
        {"relics into the backpack",
         [&] {
             // Relics are not a wallet balance; they land in the backpack slot whose index is the
             // block type's value.
             return std::make_shared<RelicRewardAction>(R(RewardEnum::AddToRelics, 9.0), common,
                                                        std::nullopt);
         },
         [](const PlayerData& d) {
             return d.BlocksInBackpack[static_cast<int>(BlockType::Relics)].Value() == 9;
         },
         false},
        {"bronze chests",
         [&] {
             // Bronze chests are kept in the counter called NormalChests.
             return std::make_shared<BronzeChestRewardAction>(R(RewardEnum::AddChestBronze, 2.0),
                                                              common, std::nullopt);
         },
         [](const PlayerData& d) { return d.NormalChests.Value() == 2; }, false},
        {"silver chests",
         [&] {
             return std::make_shared<SilverChestRewardAction>(R(RewardEnum::AddChestSilver, 1.0),
                                                              common, std::nullopt);
         },
         [](const PlayerData& d) { return d.SilverChests.Value() == 1; }, false},
        {"gold chests",
         [&] {
             return std::make_shared<GoldChestRewardAction>(R(RewardEnum::AddChestGold, 3.0),
                                                            common, std::nullopt);
         },
         [](const PlayerData& d) { return d.GoldChests.Value() == 3; }, false},
        {"berries of the hero",
         [&] {
             // The 2 after the rarity is the receiving hero. The check below tests the list's size
             // first, so that a missing hero state fails the test instead of reading past the end.
             return std::make_shared<BerryRewardAction>(R(RewardEnum::AddToBerries, 4.0), common, 2,
                                                        std::nullopt);
         },
         [](const PlayerData& d) {
             return d.HeroStates.size() > 2 && d.HeroStates[2]->UnusedBerries.Value() == 4;
         },
         false},
        {"skill uses",
         [&] {
             return std::make_shared<SkillRewardAction>(R(RewardEnum::AddToSkillTapBoost, 1.0),
                                                        common, SkillsEnum::TapBoost, std::nullopt);
         },
         [](const PlayerData& d) {
             // TapBoost is skill index 2. A new game leaves it with 3 uses, so one more makes 4.
             return d.SkillStates.size() > 2 && d.SkillStates[2]->Amount.Value() == 4;
         },
         false},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the row from a new game, so that payments of earlier rows do not add up. The
        // balances set after it are the ones that the expected sums in the table count on.
        NewGame::Fill(PlayerData::Instance(), 0);
        Data().Gems.Value(10);
        Data().Keys.Value(4);
        Data().Coins.Value(BigDouble(100.0));
        Data().LifetimeGems.Value(0);
        // The copy must be refreshed before the text is taken, or the leftovers of the previous
        // row would be compared.
        display.CopyFunds();
        const std::string before = Shown();
        auto action = c.make();
        // The display move comes first and is checked before the real payment, so the difference
        // can be put down to GiveFakeReward alone.
        action->GiveFakeReward();
        EXPECT_EQ(Shown() != before, c.movesDisplay);
        action->GiveReward();
        // The balances are read after a flush, so that an amount the wallet may still be holding
        // is counted too.
        wallet.Flush();
        EXPECT_TRUE(c.paid(Data()));
    }
}

TEST_F(RewardActionsTest, GemsAndKeysAreLoggedWithTheKindAsReason) {
    GemRewardAction gems(R(RewardEnum::AddToGems, 5.0), RarityEnum::Rare, std::nullopt);
    gems.GiveReward();
    KeyRewardAction keys(R(RewardEnum::AddToKeys, 2.0), RarityEnum::Rare, std::nullopt);
    keys.GiveReward();
    // One grant must produce exactly one event. Gems and keys use different event names but share
    // the convention that the reason is the reward kind's name.
    ASSERT_EQ(analytics.EventsNamed("Gem_Transaction").size(), 1u);
    const auto gem = analytics.EventsNamed("Gem_Transaction")[0];
    EXPECT_EQ(gem.Parameter("Reason"), "AddToGems");
    EXPECT_EQ(gem.Parameter("Type"), "rewards");
    ASSERT_EQ(analytics.EventsNamed("Key_Added").size(), 1u);
    EXPECT_EQ(analytics.EventsNamed("Key_Added")[0].Parameter("Reason"), "AddToKeys");
}

TEST_F(RewardActionsTest, HugeWholeNumberAmountsClampInsteadOfWrapping) {
    // 1e12 does not fit a 32-bit integer, whose maximum is 2,147,483,647. The 10 gems already
    // owned mean that the sum has to be clamped as well as the amount.
    GemRewardAction gems(R(RewardEnum::AddToGems, 1e12), RarityEnum::Common, std::nullopt);
    gems.GiveReward();
    EXPECT_EQ(Data().Gems.Value(), INT32_MAX);
    SkillRewardAction skill(R(RewardEnum::AddToSkillTNT, 1e12), RarityEnum::Common, SkillsEnum::TNT,
                            std::nullopt);
    skill.GiveReward();
    // The second grant starts from a full counter, where a plain addition would overflow.
    skill.GiveReward();
    // TNT is skill index 4, the same position its state has in the list.
    EXPECT_EQ(Data().SkillStates[4]->Amount.Value(), INT32_MAX);
}

}  // namespace
}  // namespace delve
