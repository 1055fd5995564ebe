// One perk card: unlocked by the hero's unlocked perk count, its level, its title key.
#include "economy/perks/PerkRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

class PerkRunnerTest : public testing::EconomyTest {
protected:
    PerkRunnerTest() {
        Table("perk_milestones",
              "Levels\t20\t25\n0\tTapDamageX2\tBossTimeX5\n1\tNoneX0\tAllDamageX3\n");
    }
};

TEST_F(PerkRunnerTest, APerkIsUnlockedWhileTheCountIsAboveItsIndex) {
    rx::ReactiveProperty<int> unlocked(0);
    PerkRunner perk(1, 0, unlocked);
    EXPECT_EQ(perk.AtLevel.Value(), 25);
    EXPECT_FALSE(perk.Unlocked.Value());
    unlocked.Value(1);
    EXPECT_FALSE(perk.Unlocked.Value());
    unlocked.Value(2);
    EXPECT_TRUE(perk.Unlocked.Value());
    unlocked.Value(0);
    EXPECT_FALSE(perk.Unlocked.Value());
}

TEST_F(PerkRunnerTest, TitleKeysNameTheBonusKind) {
    EXPECT_EQ(PerkRunner::TitleKey(BonusTypeEnum::TapDamage), "Perk.TapDamage.Title");
    EXPECT_EQ(PerkRunner::TitleKey(BonusTypeEnum::AllDamage), "Perk.AllDamage.Title");
}

TEST_F(PerkRunnerTest, APerkOutsideTheTableIsAnError) {
    rx::ReactiveProperty<int> unlocked(0);
    EXPECT_THROW(PerkRunner(2, 0, unlocked), std::out_of_range);
    EXPECT_THROW(PerkRunner(0, 5, unlocked), std::out_of_range);
}

}  // namespace
}  // namespace delve
