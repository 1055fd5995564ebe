// Records pushed into the analytics layer become named events with their parameters.
#include "services/analytics/GameAnalytics.h"

#include <gtest/gtest.h>

#include "platform/sdk/analytics/AnalyticsLocal.h"
#include "state/record/PlayerData.h"

namespace delve {
namespace {

class GameAnalyticsTest : public ::testing::Test {
protected:
    GameAnalyticsTest() { previous = sdk::Analytics::SetCurrent(&analytics); }
    ~GameAnalyticsTest() override { sdk::Analytics::SetCurrent(previous); }
    sdk::AnalyticsLocal analytics;
    sdk::Analytics* previous = nullptr;
};

TEST_F(GameAnalyticsTest, EachTransactionRecordIsOneEvent) {
    PlayerData& data = PlayerData::Instance();
    data.LifetimeAllOpenedChests.Value(3);
    data.LifetimeKeys.Value(12);
    data.LifetimeBerries.Value(5000000000LL);
    GameAnalytics& layer = GameAnalytics::Instance();
    layer.GemTransactions.OnNext(GemTransaction(-5, "spendFunds", "skip", "level", 40));
    layer.ChestTransactions.OnNext(ChestTransaction(2, "addGoldChest", "shop"));
    data.LifetimeAllOpenedChests.Value(4);  // taken when the record was made
    layer.KeyTransactions.OnNext(KeyTransaction(1, "swipe"));
    layer.BerryTransaction.OnNext(BerryTransaction(3, 2, "gift"));

    const auto& events = analytics.Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "Gem_Transaction");
    EXPECT_EQ(events[0].Parameter("Amount"), "-5");
    EXPECT_EQ(events[0].Parameter("Current_Chunk"), "40");
    EXPECT_EQ(events[1].name, "Chest_Transaction");
    EXPECT_EQ(events[1].Parameter("Lifetime_Opened_Chests"), "3");
    EXPECT_EQ(events[2].name, "Key_Added");
    EXPECT_EQ(events[2].parameters,
              (sdk::Analytics::Parameters{
                  {"Amount", "1"}, {"Reason", "swipe"}, {"Lifetime_Keys", "12"}}));
    EXPECT_EQ(events[3].name, "Berry_Added");
    EXPECT_EQ(events[3].Parameter("Lifetime_Berries"), "5000000000");
    EXPECT_EQ(events[3].Parameter("HeroIndex"), "2");
}

}  // namespace
}  // namespace delve
