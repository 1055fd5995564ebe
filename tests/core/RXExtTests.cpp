/*
 * Pins down how RXExt::ToEnum turns text into an enumeration value, by name or by decimal number.
 * A table of texts goes through TryBlock, which turns the std::invalid_argument of a refused text
 * into an empty optional, so accepted and refused texts are compared in one way. The other cases
 * take an enumeration with a negative member and the message of the error.
 */
#include "core/RXExt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "state/BlockType.h"
#include "state/BonusTypeEnum.h"

namespace delve {
namespace {

// Catches std::invalid_argument alone: an exception of another type, such as the std::out_of_range
// that std::stoi throws for the twenty-digit row, would escape and fail the case.
std::optional<BlockType> TryBlock(const std::string& text) {
    try {
        return RXExt::ToEnum<BlockType>(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

TEST(RXExtTests, ToEnumReadsNamesAndNumbers) {
    struct Case {
        std::string text;
        std::optional<BlockType> expected;
    };
    const std::vector<Case> cases = {
        {"Gold", BlockType::Gold},
        {"gold", std::nullopt},  // names compare case-sensitively
        {"GOLD", std::nullopt},
        {" Gold ", BlockType::Gold},  // blanks around the text are ignored
        {"\tTNT\r\n", BlockType::TNT},
        {"Go ld", std::nullopt},
        {"NumTypes", BlockType::NumTypes},  // the count member has a name too
        {"5", BlockType::Gold},             // a decimal number is the value of that number
        {"+5", BlockType::Gold},
        {" 0 ", BlockType::Grass},
        {"10", static_cast<BlockType>(10)},  // a reserved value inside the range
        {"24", BlockType::NumTypes},
        {"25", std::nullopt},  // outside the enumeration's values
        {"999", std::nullopt},
        {"-1", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"5.0", std::nullopt},
        {"0x5", std::nullopt},
        {"5a", std::nullopt},
        {"+-5", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"Gold,Dirt", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TryBlock(c.text), c.expected) << "'" << c.text << "'";
    }
}

TEST(RXExtTests, ToEnumAcceptsNegativeMembers) {
    // None is -1, so the lower bound follows the enumeration and is not zero: -1 and 26 are the
    // outermost numbers taken, -2 and 27 the first refused.
    EXPECT_EQ(RXExt::ToEnum<BonusTypeEnum>("None"), BonusTypeEnum::None);
    EXPECT_EQ(RXExt::ToEnum<BonusTypeEnum>("-1"), BonusTypeEnum::None);
    EXPECT_THROW(RXExt::ToEnum<BonusTypeEnum>("-2"), std::invalid_argument);
    EXPECT_EQ(RXExt::ToEnum<BonusTypeEnum>("26"), BonusTypeEnum::CompanionDamage);
    EXPECT_THROW(RXExt::ToEnum<BonusTypeEnum>("27"), std::invalid_argument);
}

TEST(RXExtTests, ToEnumErrorNamesTheText) {
    try {
        (void)RXExt::ToEnum<BlockType>("gold");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'gold'"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace delve
