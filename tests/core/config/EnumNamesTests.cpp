/*
 * Checks the enumerations' name tables in two layers. The typed tests walk Members for each
 * enumeration listed in SharedEnums and check names, order and the round trip through ToString,
 * Parse and IsDefined, so they hold for whatever members a table has. The plain tests then pin
 * what such a walk cannot notice: how Parse treats near misses, how values without a name print,
 * and the exact numbers other data depends on. A member that is renumbered consistently passes the
 * first layer and is caught only by the second, if it is listed there.
 */
#include "core/config/EnumNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/enums/AdPlacement.h"
#include "state/enums/BlockType.h"
#include "state/enums/BonusTypeEnum.h"
#include "state/enums/BoosterEnum.h"
#include "state/enums/ChestEnum.h"
#include "state/enums/LevelSkipEnum.h"
#include "state/enums/PlayerGoalTask.h"
#include "state/enums/RarityEnum.h"
#include "state/enums/RewardEnum.h"
#include "state/enums/SkillsEnum.h"
#include "state/enums/TournamentTier.h"

namespace delve {
namespace {

// Every shared enumeration must have a complete, consistent name table: saves and tables are
// keyed by these names, so a duplicate, a gap in the order or a name that does not round-trip
// would silently lose data.
template <typename E>
class SharedEnumTest : public ::testing::Test {};

using SharedEnums =
    ::testing::Types<BlockType, RewardEnum, BonusTypeEnum, BoosterEnum, ChestEnum, LevelSkipEnum,
                     SkillsEnum, AdPlacement, PlayerGoalTask, RarityEnum, TournamentTier>;
// An enumeration added to the list above gets both typed tests with no further code. The suite
// must be registered before the first TYPED_TEST that uses it.
TYPED_TEST_SUITE(SharedEnumTest, SharedEnums);

TYPED_TEST(SharedEnumTest, NamesAreUniqueAndValuesAscend) {
    std::set<std::string_view> names;
    std::set<int> values;
    // Starting one below the smallest value lets the first member pass the strict comparison. A
    // fixed start of -1 would reject BonusTypeEnum::None, which is itself -1.
    int previous = MinValue<TypeParam>() - 1;
    for (const auto& member : Members<TypeParam>()) {
        EXPECT_FALSE(member.name.empty());
        EXPECT_TRUE(names.insert(member.name).second) << member.name;
        // A repeated value fails here and in the order check; a value that is new but out of order
        // fails only the order check.
        EXPECT_TRUE(values.insert(ToUnderlying(member.value)).second) << member.name;
        EXPECT_GT(ToUnderlying(member.value), previous) << member.name;
        previous = ToUnderlying(member.value);
    }
}

TYPED_TEST(SharedEnumTest, EveryMemberRoundTripsByName) {
    for (const auto& member : Members<TypeParam>()) {
        // Both directions are compared with the table itself, so a lookup that lands on a
        // neighbouring entry fails even if the two functions agree with each other.
        EXPECT_EQ(ToString(member.value), member.name);
        EXPECT_EQ(Parse<TypeParam>(member.name), member.value);
        EXPECT_TRUE(IsDefined(member.value));
    }
}

TEST(EnumNamesTests, ParseIsExactAndCaseSensitive) {
    EXPECT_EQ(Parse<BlockType>("Gold"), BlockType::Gold);
    EXPECT_EQ(Parse<BlockType>("gold"), std::nullopt);
    EXPECT_EQ(Parse<BlockType>(" Gold"), std::nullopt);
    EXPECT_EQ(Parse<BlockType>(""), std::nullopt);
    // Digits are refused as a name, although ToString prints digits for a value that has none: the
    // numeric form is for output only.
    EXPECT_EQ(Parse<BlockType>("5"), std::nullopt);
}

TEST(EnumNamesTests, UnnamedValuesPrintAsNumbers) {
    // 8 and 16 lie in the gap between NumCraftingTypes at 7 and EndCraftingTypes at 17, -7 lies
    // below None at -1, and 4 is one past TournamentTier::Gold. None of them may borrow a
    // neighbour's name.
    EXPECT_EQ(ToString(static_cast<BlockType>(8)), "8");
    EXPECT_FALSE(IsDefined(static_cast<BlockType>(16)));
    EXPECT_EQ(ToString(static_cast<BonusTypeEnum>(-7)), "-7");
    EXPECT_EQ(ToString(static_cast<TournamentTier>(4)), "4");
}

// The values that saves, tables and the rules rely on: the counts index per-kind arrays and the
// gaps are part of the stored format.
TEST(EnumNamesTests, CountMembersAndFixedValues) {
    struct Case {
        std::string name;
        int value;
        int expected;
    };
    // The name is carried along only for the failure message. Inserting a member in the middle of
    // an enumeration shifts the values behind it and shows up here.
    const Case cases[] = {
        {"BlockType::Relics", ToUnderlying(BlockType::Relics), 6},
        {"BlockType::NumCraftingTypes", ToUnderlying(BlockType::NumCraftingTypes), 7},
        {"BlockType::EndCraftingTypes", ToUnderlying(BlockType::EndCraftingTypes), 17},
        {"BlockType::Diamond", ToUnderlying(BlockType::Diamond), 18},
        {"BlockType::NumTypes", ToUnderlying(BlockType::NumTypes), 24},
        {"RewardEnum::AddToMedals", ToUnderlying(RewardEnum::AddToMedals), 30},
        {"RewardEnum::RewardNum", ToUnderlying(RewardEnum::RewardNum), 31},
        {"BonusTypeEnum::None", ToUnderlying(BonusTypeEnum::None), -1},
        {"BonusTypeEnum::ConvertJelly", ToUnderlying(BonusTypeEnum::ConvertJelly), 19},
        {"BonusTypeEnum::NumGenericBonuses", ToUnderlying(BonusTypeEnum::NumGenericBonuses), 25},
        {"BonusTypeEnum::CompanionDamage", ToUnderlying(BonusTypeEnum::CompanionDamage), 26},
        {"BoosterEnum::BoosterNum", ToUnderlying(BoosterEnum::BoosterNum), 7},
        {"ChestEnum::ChestNum", ToUnderlying(ChestEnum::ChestNum), 4},
        {"LevelSkipEnum::SkipsNum", ToUnderlying(LevelSkipEnum::SkipsNum), 3},
        {"LevelSkipEnum::Free", ToUnderlying(LevelSkipEnum::Free), 4},
        {"SkillsEnum::NumSkills", ToUnderlying(SkillsEnum::NumSkills), 5},
        {"AdPlacement::TNT", ToUnderlying(AdPlacement::TNT), 10},
        {"PlayerGoalTask::StartAdventure", ToUnderlying(PlayerGoalTask::StartAdventure), 16},
        {"RarityEnum::Epic", ToUnderlying(RarityEnum::Epic), 2},
        {"TournamentTier::Gold", ToUnderlying(TournamentTier::Gold), 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, c.expected) << c.name;
    }
    // The sizes catch a member added to or dropped from a table even when the values above stay
    // put. For scale, 0 to 31 holds 32 values, -1 to 26 holds 28 and 0 to 16 holds 17.
    EXPECT_EQ(Members<RewardEnum>().size(), 32u);
    EXPECT_EQ(Members<BonusTypeEnum>().size(), 28u);
    EXPECT_EQ(Members<PlayerGoalTask>().size(), 17u);
}

// The skill placements are matched to the skills by name, so the names must agree.
TEST(EnumNamesTests, SkillPlacementsCarryTheSkillNames) {
    // NumSkills is a count, not a skill, so the loop stops before it.
    for (int skill = 0; skill < ToUnderlying(SkillsEnum::NumSkills); ++skill) {
        const auto name = ToString(static_cast<SkillsEnum>(skill));
        const auto placement = Parse<AdPlacement>(name);
        // The check has to be fatal, since the next line dereferences the result.
        ASSERT_TRUE(placement.has_value()) << name;
        // The placements for skills form one block in skill order, starting at 6: the last skill,
        // 4, must land on 10, the value of AdPlacement::TNT.
        EXPECT_EQ(ToUnderlying(*placement), skill + 6) << name;
    }
}

}  // namespace
}  // namespace delve
