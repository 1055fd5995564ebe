// The tables of shop offers, bundle tiers, ad frequencies, graphics devices and promoted apps.
#include <gtest/gtest.h>

#include <string>

#include "state/tables/loading/ConfigLoadError.h"
#include "state/tables/shop/AdFrequencyParser.h"
#include "state/tables/shop/BundleTierParser.h"
#include "state/tables/shop/GpuPerfParser.h"
#include "state/tables/shop/IAPParser.h"
#include "state/tables/shop/XPromoParser.h"

namespace delve {
namespace {

// Checks that tab-separated texts with a header line become typed rows, and that an unusable row
// raises ConfigLoadError. Apart from the price test, each test hands literal text to a static
// parser function and reads the returned list, so the tests share no state but this header. The
// list size is asserted before indexing, since a mere EXPECT would go on to read a missing
// element.
const char* kIapHeader = "Apple\tGoogle\tType\tProduct\tReward\tExtra1\tExtra2\tSale\n";

TEST(IapTable, ReadsAnOfferWithItsRewards) {
    const auto offers = IAPParser::ParseIAPs(
        std::string(kIapHeader) +
        "delve.bundle.2\tg.bundle.2\tBundleConsumable\tbundle2\tAddToGearLevelX3\tAddToGemsX200\t"
        "AddToKeysX20\tiap3\n");
    ASSERT_EQ(offers.size(), 1u);
    const IAPConfig& offer = offers[0];
    EXPECT_EQ(offer.ProductID(), "delve.bundle.2");
    EXPECT_EQ(offer.GoogleID, "g.bundle.2");
    EXPECT_EQ(offer.Type, IAPType::BundleConsumable);
    EXPECT_EQ(offer.ProductEnum, IAPProductEnum::bundle2);
    EXPECT_EQ(offer.Reward->Type, RewardEnum::AddToGearLevel);
    // Extra2 is the second extra cell, hence index 1: AddToKeysX20 gives the amount 20 that
    // follows the X.
    EXPECT_EQ(offer.ExtraRewards[1]->Amount, BigDouble(20));
    EXPECT_EQ(offer.SaleEnum, IAPProductEnum::iap3);
    // The row carries no price, so both getters fall back: one to an empty string, the other to
    // the caller's text.
    EXPECT_EQ(offer.GetLocalizedPriceStringOrEmpty(), "");
    EXPECT_EQ(offer.GetLocalizedPriceStringOrDefault("Buy"), "Buy");
}

TEST(IapTable, EmptyRewardCellsAreNoRewardsButTheCellsMustBeThere) {
    // Four tabs between the two iap1 cells make three empty cells, so the row still has all eight.
    const auto offers =
        IAPParser::ParseIAPs(std::string(kIapHeader) + "a\tb\tConsumable\tiap1\t\t\t\tiap1\n");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_FALSE(offers[0].Reward.has_value());
    EXPECT_FALSE(offers[0].ExtraRewards[0].has_value());
    EXPECT_FALSE(offers[0].ExtraRewards[1].has_value());
    // Seven cells: the sale column is missing.
    EXPECT_THROW(
        (void)IAPParser::ParseIAPs(std::string(kIapHeader) + "a\tb\tConsumable\tiap1\t\t\t\n"),
        ConfigLoadError);
}

TEST(IapTable, KnowsItsPriceOnceTheStoreGivesIt) {
    IAPConfig offer;
    offer.LocalizedPrice = "4,99 EUR";
    // A known price wins over the caller's fallback text.
    EXPECT_EQ(offer.GetLocalizedPriceStringOrDefault("Buy"), "4,99 EUR");
    EXPECT_EQ(offer.GetLocalizedPriceStringOrEmpty(), "4,99 EUR");
}

TEST(BundleTierTable, ReadsProductAndTier) {
    const auto tiers = BundleTierParser::ParseBundleTiers("Product\tTier\nbundle6\t3\n");
    ASSERT_EQ(tiers.size(), 1u);
    EXPECT_EQ(tiers[0].ProductEnum, IAPProductEnum::bundle6);
    EXPECT_EQ(tiers[0].BundleTier, 3);
}

TEST(AdFrequencyTable, ReadsPlacementCapAndCooldown) {
    const auto rows =
        AdFrequencyParser::ParseAdFrequencies("Placement\tCap\tCooldown\nKeyChest\t3\t30\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Placement, AdPlacement::KeyChest);
    EXPECT_EQ(rows[0].DailyCap, 3);
    EXPECT_EQ(rows[0].Cooldown, 30);
}

TEST(GpuPerfTable, OnlyLowAndHighAreClasses) {
    // Only tabs split cells, so the spaces and brackets in a device name survive.
    const auto rows =
        GpuPerfParser::ParseGpuPerf("Gpu\tPerf\nMali-G76\tHigh\nAdreno (TM) 306\tLow\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Gpu, "Mali-G76");
    EXPECT_EQ(rows[0].Perf, GpuPerfEnum::High);
    EXPECT_EQ(rows[1].Gpu, "Adreno (TM) 306");
    // An unlisted class stops the load; it is not mapped to Low or High.
    EXPECT_THROW((void)GpuPerfParser::ParseGpuPerf("Gpu\tPerf\nMali-T720\tMedium\n"),
                 ConfigLoadError);
}

TEST(XPromoTable, NeedsAllSevenCellsWhichMayBeEmpty) {
    // The compiler joins the adjacent literals, so the name is the single cell "Tidal Rush".
    // Launch and Web are the two empty cells.
    const auto apps = XPromoParser::ParseXpromo(
        "ID\tName\tiOS\tPackage\tLaunch\tWeb\tLink\nTR\tTidal "
        "Rush\t3\torg.delve.tidal\t\t\thttps://x.example/\n");
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_EQ(apps[0].ID, "TR");
    EXPECT_EQ(apps[0].AppName, "Tidal Rush");
    EXPECT_EQ(apps[0].LaunchUrl, "");
    EXPECT_EQ(apps[0].AppsFlyerUrl, "https://x.example/");
    // Six cells: one empty cell follows the package here, where the good row has two.
    EXPECT_THROW(
        (void)XPromoParser::ParseXpromo("h\nTR\tTidal Rush\t3\torg.delve.tidal\t\thttps://w/\n"),
        ConfigLoadError);
}

}  // namespace
}  // namespace delve
