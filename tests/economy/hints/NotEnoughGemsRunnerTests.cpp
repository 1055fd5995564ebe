// The gem offer: every refused purchase reports its shortfall, also the same one twice, and the
// offer is the smallest gem pack that covers it (the last pack when none does).
#include "economy/hints/NotEnoughGemsRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/balance/EconomyHelpers.h"
#include "economy/wallet/FundRunner.h"
#include "platform/rx/CompositeDisposable.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

class NotEnoughGemsTest : public testing::EconomyTest {
protected:
    NotEnoughGemsTest() {
        // The packs hold 100, 550, 1200, 2500, 6500 and 14000 gems in rising order. The IDs "a" to
        // "f" name them in the checks below.
        Table("iaps",
              "AppleID\tGoogleID\tType\tProductEnum\tReward\tExtraReward1\tExtraReward2\tSaleEnum\n"
              "a\ta\tConsumable\tiap1\tAddToGemsX100\t\t\tiap1\n"
              "b\tb\tConsumable\tiap2\tAddToGemsX550\t\t\tiap2\n"
              "c\tc\tConsumable\tiap3\tAddToGemsX1200\t\t\tiap3\n"
              "d\td\tConsumable\tiap4\tAddToGemsX2500\t\t\tiap4\n"
              "e\te\tConsumable\tiap5\tAddToGemsX6500\t\t\tiap5\n"
              "f\tf\tConsumable\tiap6\tAddToGemsX14000\t\t\tiap6\n");
        // The tables must be registered before this call, and the helpers built before a test
        // constructs the gem runner that picks among the packs.
        EconomyHelpers::Construct();
        wallet = &FundRunner::Construct();
    }
    ~NotEnoughGemsTest() override { subscriptions.Dispose(); }

    FundRunner* wallet = nullptr;
    rx::CompositeDisposable subscriptions;
};

TEST_F(NotEnoughGemsTest, EveryShortfallNotifiesAndPicksTheSmallestCoveringPack) {
    NotEnoughGemsRunner& runner = NotEnoughGemsRunner::Construct();
    std::vector<std::string> offers;
    subscriptions.Add(runner.SmallestGemPurchase.Subscribe(
        [&offers](const IAPConfig& pack) { offers.push_back(pack.AppleID); }));
    // Subscribing may deliver a current value at once, so the list is emptied to count only the
    // offers caused by the calls below.
    offers.clear();
    // The same value is published twice on purpose. A property that reports only changes would
    // swallow the second, and the player's repeated attempt would bring up no offer.
    runner.NotEnoughGems(12);
    runner.NotEnoughGems(12);
    EXPECT_EQ(offers, (std::vector<std::string>{"a", "a"})) << "the same shortfall twice";
    // 600 is more than the 550 of pack "b", so the next one up, with 1200, is the smallest that
    // covers it.
    runner.NotEnoughGems(600);
    EXPECT_EQ(runner.SmallestGemPurchase.Value().AppleID, "c");
    runner.NotEnoughGems(20000);
    EXPECT_EQ(runner.SmallestGemPurchase.Value().AppleID, "f") << "larger than every pack";
    EXPECT_EQ(runner.BiggestGemPurchase.Value().AppleID, "f");
}

TEST_F(NotEnoughGemsTest, TheWalletsRefusedPaymentsReachTheOffer) {
    NotEnoughGemsRunner& runner = NotEnoughGemsRunner::Construct();
    Data().Gems.Value(30);
    // The price of 75 against a balance of 30 leaves 45 missing. The wallet is not told of the
    // runner here, so the shortfall reaches it through their own connection.
    EXPECT_FALSE(wallet->PayGems(75, "test", "tests"));
    EXPECT_EQ(runner.MissingGems.Value(), 45);
    // A refused payment takes nothing, not even the part the player could afford.
    EXPECT_EQ(Data().Gems.Value(), 30);
}

}  // namespace
}  // namespace delve
