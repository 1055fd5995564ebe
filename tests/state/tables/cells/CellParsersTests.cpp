// The compound cells that several tables share: reward, bonus, amount and weight, booster amount
// and material.
#include <gtest/gtest.h>

#include <string>

#include "core/config/TSVExtracting.h"
#include "state/tables/Economies.h"
#include "state/tables/cells/AmountAndWeightParser.h"
#include "state/tables/cells/BonusMultParser.h"
#include "state/tables/cells/BoosterRewardAmountParser.h"
#include "state/tables/cells/CraftingMaterialParser.h"
#include "state/tables/cells/RewardParser.h"
#include "state/tables/loading/ConfigLoadError.h"

namespace delve {
namespace {

// Feeds single cell texts to the five cell parsers and checks the values they give back. Reward,
// bonus, amount and weight, and booster cells are cut at a capital X, a material cell at an
// underscore. A cell that cannot be read stops with TSVExtracting::Error when its parser is called
// directly; the same kind of cell inside a table loaded through Economies surfaces as
// ConfigLoadError, which adds the table, row and column. RewardCase pairs one cell with its
// expected result, and gtest runs the RewardCells test once for each listed case.
struct RewardCase {
    const char* cell;
    RewardEnum type;
    double amount;
};

class RewardCells : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RewardCells, ReadKindAndAmount) {
    const RewardData reward = RewardParser::ParseReward(GetParam().cell);
    EXPECT_EQ(reward.Type, GetParam().type);
    EXPECT_EQ(reward.Amount, BigDouble(GetParam().amount));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, RewardCells,
    ::testing::Values(
        RewardCase{"AddToGemsX50", RewardEnum::AddToGems, 50},
        RewardCase{"AddToGemsX50X3", RewardEnum::AddToGems, 50},  // third part ignored
        RewardCase{" AddToKeys X 5 ", RewardEnum::AddToKeys, 5},  // blanks around parts
        RewardCase{"MultiplyCoinsX1.5E+3", RewardEnum::MultiplyCoins, 1500},
        RewardCase{"AddToSkillTNTX2", RewardEnum::AddToSkillTNT, 2}));

// The error is caught by hand because EXPECT_THROW would check its type but not its text.
TEST(RewardCell, WithoutTheXStopsWithTheReadersMessageForItsSecondPart) {
    try {
        (void)RewardParser::ParseReward("AddToGems");
        FAIL() << "read a reward without an amount";
    } catch (const TSVExtracting::Error& error) {
        const std::string message = error.what();
        // rfind with start position 0 can match at the very beginning alone, so this is a "starts
        // with" test; the text that follows the prefix is left open.
        EXPECT_EQ(message.rfind("Exception during converting col 1:\"\" from AddToGems", 0), 0u)
            << message;
        EXPECT_NE(message.find("Tried to get col 1 from AddToGems"), std::string::npos) << message;
    }
}

TEST(RewardCell, WithAnUnknownKindOrABadAmountStops) {
    EXPECT_THROW((void)RewardParser::ParseReward("AddToGoldX5"), TSVExtracting::Error);
    EXPECT_THROW((void)RewardParser::ParseReward("AddToGemsXmany"), TSVExtracting::Error);
    // Kind names are case sensitive: "addtogems" does not match AddToGems although the amount 5 is
    // fine.
    EXPECT_THROW((void)RewardParser::ParseReward("addtogemsX5"), TSVExtracting::Error);
    EXPECT_THROW((void)RewardParser::ParseReward(""), TSVExtracting::Error);
}

TEST(RewardCell, WithoutTheXStopsATableLoadNamingTheCell) {
    Economies economies;
    try {
        // The header is row 0, so the good cell stands in row 1 and the bad one in row 2. Columns
        // also count from 0, which makes Reward column 1.
        economies.LoadTable("drills", "Level\tReward\n1\tAddToGemsX5\n2\tAddToGems\n");
        FAIL() << "the table loaded";
    } catch (const ConfigLoadError& error) {
        EXPECT_EQ(error.Table(), "drills");
        EXPECT_EQ(error.Row(), 2);
        EXPECT_EQ(error.Column(), 1);
        EXPECT_EQ(error.Cell(), "AddToGems");
        EXPECT_NE(error.Reason().find("Exception during converting col 1"), std::string::npos);
    }
    // A failed load leaves no partial table behind: row 1 was readable, yet Drills() is still
    // null.
    EXPECT_EQ(economies.Drills(), nullptr);
}

TEST(BonusCell, ReadsKindAndAmountAndNoneIsAValidKind) {
    const BonusMultConfig all = BonusMultParser::ParseBonusMultConfig("AllDamageX1.5");
    EXPECT_EQ(all.BonusType, BonusTypeEnum::AllDamage);
    EXPECT_EQ(all.Amount, 1.5f);
    // None is a kind like the others and needs its amount too: "NoneX0" is read, while a bare
    // "None" stops below.
    const BonusMultConfig none = BonusMultParser::ParseBonusMultConfig("NoneX0");
    EXPECT_EQ(none.BonusType, BonusTypeEnum::None);
    EXPECT_EQ(none.Amount, 0.0f);
    // The minus sign belongs to the amount. -0.01 has no exact binary form, so the comparison
    // holds because the parser arrives at the same float as the literal.
    EXPECT_EQ(BonusMultParser::ParseBonusMultConfig("HeroUpgradeCostX-0.01").Amount, -0.01f);
    EXPECT_THROW((void)BonusMultParser::ParseBonusMultConfig("None"), TSVExtracting::Error);
    EXPECT_THROW((void)BonusMultParser::ParseBonusMultConfig("AllDamageXlots"),
                 TSVExtracting::Error);
}

TEST(AmountAndWeightCell, ReadsABigAmountAndAFloatWeight) {
    const AmountAndWeight value = AmountAndWeightParser::ParseAmountAndWeight("100X3");
    EXPECT_EQ(value.Amount, BigDouble(100));
    EXPECT_EQ(value.Weight, 3.0f);
    // 2.5E+40 lies beyond the largest float, about 3.4E+38, so the amount has to be read as a
    // BigDouble. The weight after the X stays a float.
    EXPECT_EQ(AmountAndWeightParser::ParseAmountAndWeight("2.5E+40X0.5").Amount,
              BigDouble::create(2.5, 40));
    EXPECT_THROW((void)AmountAndWeightParser::ParseAmountAndWeight("100"), TSVExtracting::Error);
}

TEST(BoosterAmountCell, IgnoresTheTextBeforeTheX) {
    EXPECT_EQ(BoosterRewardAmountParser::ParseBoosterRewardAmount("DamageMultiplierX0.5"), 0.5f);
    EXPECT_EQ(BoosterRewardAmountParser::ParseBoosterRewardAmount("anything at allX30"), 30.0f);
    // A bare number is not taken as the amount: without an X there is no second part to read.
    EXPECT_THROW((void)BoosterRewardAmountParser::ParseBoosterRewardAmount("0.5"),
                 TSVExtracting::Error);
}

TEST(MaterialCell, EmptyIsNoMaterialAndBothPartsAreNeeded) {
    EXPECT_FALSE(CraftingMaterialParser::ParseMaterialOrNull("").has_value());
    // A cell of blanks counts as empty, so it gives no material instead of an error.
    EXPECT_FALSE(CraftingMaterialParser::ParseMaterialOrNull("  ").has_value());
    const auto stone = CraftingMaterialParser::ParseMaterialOrNull("Stone_4");
    // ASSERT leaves the test here if the optional is empty, before it is dereferenced below.
    ASSERT_TRUE(stone.has_value());
    EXPECT_EQ(stone->Type, BlockType::Stone);
    EXPECT_EQ(stone->StartingPoint, 4);
    // Three ways to fail: no starting point, a starting point that is no number, and an unknown
    // block name.
    EXPECT_THROW((void)CraftingMaterialParser::ParseMaterialOrNull("Stone"), TSVExtracting::Error);
    EXPECT_THROW((void)CraftingMaterialParser::ParseMaterialOrNull("Stone_x"),
                 TSVExtracting::Error);
    EXPECT_THROW((void)CraftingMaterialParser::ParseMaterialOrNull("Rock_1"), TSVExtracting::Error);
}

}  // namespace
}  // namespace delve
