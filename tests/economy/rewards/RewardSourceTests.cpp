// A reward source shows the balances from before its grant and pays every card at once.
#include "economy/rewards/RewardSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/rewards/RewardActions.h"
#include "economy/wallet/FakeFundRunner.h"
#include "economy/wallet/FundRunner.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

// Pays a list of reward cards in one call and compares two sets of balances: the stored funds,
// which must hold every payout at once, and the display, which must still hold the amounts from
// before the grant. The display catches up afterwards, as each granted card gives its fake reward.
// The fixture constructs both runners before a test body runs.
class RewardSourceTest : public testing::EconomyTest {
protected:
    RewardSourceTest() : wallet(FundRunner::Construct()), display(FakeFundRunner::Construct()) {}
    FundRunner& wallet;
    FakeFundRunner& display;
};

TEST_F(RewardSourceTest, TheDisplayStartsFromTheOldBalancesAndEveryCardIsPaidAtOnce) {
    Data().Gems.Value(10);
    Data().Keys.Value(3);
    display.Gems.Value(999);  // a stale display from an earlier reveal
    const RewardData gems{RewardEnum::AddToGems, BigDouble(5.0)};
    const RewardData keys{RewardEnum::AddToKeys, BigDouble(2.0)};
    const std::vector<std::shared_ptr<RewardAction>> cards = {
        std::make_shared<GemRewardAction>(gems, RarityEnum::Common, std::nullopt),
        nullptr,
        std::make_shared<KeyRewardAction>(keys, RarityEnum::Rare, std::nullopt),
        std::make_shared<GemRewardAction>(gems, RarityEnum::Epic, std::nullopt),
    };
    const auto granted = RewardSource::CopyFundsAndGrant(cards);
    // The null entry is dropped and the order kept, so the key card moves from index 2 to index 1.
    ASSERT_EQ(granted.size(), 3u);
    EXPECT_EQ(granted[1], cards[2]);
    // Both gem cards count: 10 + 5 + 5.
    EXPECT_EQ(Data().Gems.Value(), 20);
    EXPECT_EQ(Data().Keys.Value(), 5);
    EXPECT_EQ(display.Gems.Value(), 10);
    EXPECT_EQ(display.Keys.Value(), 3);
    for (const auto& card : granted) card->GiveFakeReward();
    EXPECT_EQ(display.Gems.Value(), Data().Gems.Value());
    EXPECT_EQ(display.Keys.Value(), Data().Keys.Value());
}

}  // namespace
}  // namespace delve
