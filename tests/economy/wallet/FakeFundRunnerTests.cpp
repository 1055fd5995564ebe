// The display copy counts up on its own after copying the real balances.
#include "economy/wallet/FakeFundRunner.h"

#include <gtest/gtest.h>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "economy/wallet/FundRunner.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

using FakeFundRunnerTest = testing::EconomyTest;

// The record and the copy part ways after CopyFunds: the wallet raises only the record, the
// display's own methods raise only the copy. Gems meet again at 90 once the same 50 have been
// added to both.
TEST_F(FakeFundRunnerTest, ARevealCountsTheCopyUpWhileTheRecordHoldsTheTotal) {
    FundRunner& wallet = FundRunner::Construct();
    FakeFundRunner& display = FakeFundRunner::Construct();
    Data().Coins.Value(BigDouble(300.0));
    Data().Gems.Value(40);
    Data().Keys.Value(2);
    display.CopyFunds();
    wallet.AddGems(50, "AddToGems", "chest");  // granted at once
    // The grant came after the copy was taken, so the display still shows 40 while the record
    // already holds 90.
    EXPECT_EQ(display.Gems.Value(), 40);
    EXPECT_EQ(Data().Gems.Value(), 90);
    display.AddGems(50);  // the card is shown
    display.AddKeys(3);
    display.AddCoins(BigDouble(25.0));
    EXPECT_EQ(display.Gems.Value(), 90);
    EXPECT_EQ(display.Keys.Value(), 5);
    EXPECT_EQ(display.Coins.Value(), BigDouble(300.0) + BigDouble(25.0));
    // The 3 keys were added to the copy alone, so the record keeps its 2.
    EXPECT_EQ(Data().Keys.Value(), 2);
}

// Binding needs two things: the property manager must return this very instance for the type, and
// the class must be registered with each field findable by name. The manager is constructed before
// the display copy.
TEST_F(FakeFundRunnerTest, ScreensBindToTheCopysFields) {
    PropertyManager& properties = PropertyManager::Construct();
    FakeFundRunner& display = FakeFundRunner::Construct();
    EXPECT_EQ(properties.RootContext(typeid(FakeFundRunner)).As<FakeFundRunner>(), &display);
    const PropertyClassInfo* info = PropertyClassRegistry::Instance().Find("FakeFundRunner");
    ASSERT_NE(info, nullptr);
    for (const char* field : {"Coins", "Gems", "Keys"}) EXPECT_NE(info->Field(field), nullptr);
}

}  // namespace
}  // namespace delve
