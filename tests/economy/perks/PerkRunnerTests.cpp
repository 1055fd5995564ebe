// One perk card: unlocked by the hero's unlocked perk count, its level, its title key.
#include "economy/perks/PerkRunner.h"

#include <gtest/gtest.h>

#include "economy/balance/EconomyHelpers.h"
#include "platform/io/Log.h"

#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

class PerkRunnerTest : public testing::EconomyTest {
protected:
    PerkRunnerTest() {
        // Two perk columns and two hero rows, so valid perk indexes are 0 and 1 and valid heroes
        // are 0 and 1.
        Table("perk_milestones",
              "Levels\t20\t25\n0\tTapDamageX2\tBossTimeX5\n1\tNoneX0\tAllDamageX3\n");
    }
};

TEST_F(PerkRunnerTest, APerkIsUnlockedWhileTheCountIsAboveItsIndex) {
    rx::ReactiveProperty<int> unlocked(0);
    // Perk 1 of hero 0 sits in the second column, hence level 25. The card goes on following the
    // count, which is declared first and so outlives it.
    PerkRunner perk(1, 0, unlocked);
    EXPECT_EQ(perk.AtLevel.Value(), 25);
    EXPECT_FALSE(perk.Unlocked.Value());
    unlocked.Value(1);
    // A count of 1 unlocks index 0 alone; index 1 needs a count of at least 2.
    EXPECT_FALSE(perk.Unlocked.Value());
    unlocked.Value(2);
    EXPECT_TRUE(perk.Unlocked.Value());
    // Unlocking is not permanent: the card locks again when the count drops.
    unlocked.Value(0);
    EXPECT_FALSE(perk.Unlocked.Value());
}

TEST_F(PerkRunnerTest, TitleKeysNameTheBonusKind) {
    EXPECT_EQ(PerkRunner::TitleKey(BonusTypeEnum::TapDamage), "Perk.TapDamage.Title");
    EXPECT_EQ(PerkRunner::TitleKey(BonusTypeEnum::AllDamage), "Perk.AllDamage.Title");
}

TEST_F(PerkRunnerTest, APerkOutsideTheTableIsAnEmptyCard) {
    io::LogCapture log;
    rx::ReactiveProperty<int> unlocked(0);
    struct Case {
        int perk;
        int hero;
    };
    // One step past the last perk, a hero without a row, and a negative value for each index. The
    // card must still be constructible, with kNoLevel and empty texts.
    for (const Case c : {Case{2, 0}, Case{0, 5}, Case{-1, 0}, Case{0, -1}}) {
        const PerkRunner perk(c.perk, c.hero, unlocked);
        EXPECT_EQ(perk.AtLevel.Value(), EconomyHelpers::kNoLevel) << c.perk << "/" << c.hero;
        EXPECT_EQ(perk.LocalizedTitle.Value(), "") << c.perk << "/" << c.hero;
        EXPECT_EQ(perk.LocalizedDesc.Value(), "") << c.perk << "/" << c.hero;
    }
    EXPECT_TRUE(log.Contains("perk_milestones"));
}

}  // namespace
}  // namespace delve
