// The texts of a gear card: boost lines, bundle values and visibility.
#include "economy/gear/GearViewRunner.h"

#include <gtest/gtest.h>

#include "core/config/StringCache.h"
#include "core/localisation/LocalizationService.h"
#include "platform/io/Log.h"
#include "tests/economy/gear/GearTestSupport.h"

namespace delve {
namespace {

class GearViewRunnerTest : public testing::GearTest {
protected:
    // ParseLocalization comes last because it works from the cached table and the chosen language.
    // Only the keys these tests read are given.
    GearViewRunnerTest() {
        StringCache::Instance().Cache("texts",
                                      "Key\tEnglish\n"
                                      "Attribute.AllDamage\t+{0}% damage\n"
                                      "Attribute.BossTime\t+{0}s boss time\n"
                                      "Attribute.StepMultiplier\t{0}% per level\n"
                                      "Gear.Name.4\tBoot\n"
                                      "Prestige.ChunkLevelRequirement\tFrom chunk {0}\n");
        Data().Language = "English";
        LocalizationService::Instance().ParseLocalization();
    }
    // StringCache and LocalizationService are reached through Instance and outlive a test, so the
    // texts are removed and parsed again to keep them out of later tests. The capture takes
    // whatever that parse logs.
    ~GearViewRunnerTest() override {
        io::LogCapture log;
        StringCache::Instance().Clear();
        LocalizationService::Instance().ParseLocalization();
    }
};

// The boost in effect at level 0 is the neutral 1.0, which would read as +0%. The card shows the
// value of level 1 instead: 1.1 becomes +10%. At level 3 it is 1.1 + 2 * 0.05 = 1.2, hence +20%.
TEST_F(GearViewRunnerTest, AnUncraftedGearShowsItsFirstLevelBoost) {
    Scene();
    GearViewRunner& view = gears->GetOrCreateGearViewRunner(0);
    EXPECT_EQ(Gear(0).Boost1Amount.Value(), 1.0f);
    EXPECT_EQ(view.Boost1Text.Value(), "+10% damage");
    EXPECT_EQ(view.Boost2Text.Value(), "+5s boss time");
    // The StepMultiplier text has no plus sign of its own, unlike the other two, so the sign must
    // come with the inserted value.
    EXPECT_EQ(view.Boost1Step, "+5% per level");
    Gear(0).Level.Value(3);
    EXPECT_EQ(view.Boost1Text.Value(), "+20% damage");
    EXPECT_EQ(view.Boost2Text.Value(), "+9s boss time");
}

// From level 1 on, each level in a bundle adds one step: ten levels give 1 + 10 * 0.05 = 1.5. From
// level 0, the first level brings the base boost and the other nine a step each: 1.1 + 9 * 0.05 =
// 1.55. An empty bundle at level 0 follows the same formula, one step below the base.
TEST_F(GearViewRunnerTest, BundlesShowWhatTheirLevelsAdd) {
    struct Case {
        int level;
        int bundle;
        float boost1;  // AllDamage 1.1, +0.05
        float boost2;  // BossTime 5 s, +2 s
    };
    const GearConfig& config = (*Economies::Instance().Gears())[0];
    const Case cases[] = {
        {1, 10, 0.05f * 10.0f + 1.0f, 20.0f},
        {0, 10, 0.05f * 9.0f + 1.1f, 23.0f},
        {0, 0, 1.1f - 0.05f, 3.0f},
        {2, 3, 0.05f * 3.0f + 1.0f, 6.0f},
    };
    for (const Case& c : cases) {
        // The function is told only whether the gear is uncrafted, not its level, so levels 1 and
        // 2 follow the same rule.
        EXPECT_EQ(GearViewRunner::GetBonusAmount(config.Boost1, c.bundle, c.level == 0), c.boost1)
            << c.level << " " << c.bundle;
        EXPECT_EQ(GearViewRunner::GetBonusAmount(config.Boost2, c.bundle, c.level == 0), c.boost2)
            << c.level << " " << c.bundle;
    }
    Scene();
    GearViewRunner& view = gears->GetOrCreateGearViewRunner(0);
    view.BundleBuyAmount.Value(10);
    EXPECT_EQ(view.BundleBoost1.Value(), "+55% damage");
    Gear(0).Level.Value(1);
    EXPECT_EQ(view.BundleBoost1.Value(), "+50% damage");
    EXPECT_EQ(view.BundleBoost2.Value(), "+20s boss time");
}

TEST_F(GearViewRunnerTest, CardsOfHiddenSetsAreHiddenWhateverTheMaterials) {
    Data().LifetimeChunk.Value(9);
    Scene();
    Bank(0, 1000);
    Data().BlocksInBackpack[0].Value(1000);
    GearViewRunner& shown = gears->GetOrCreateGearViewRunner(1);
    // Gear 4 costs grass just as gear 1 does, and there is plenty of it both banked and in the
    // backpack. The only thing that separates the two cards is set 1's unlock at chunk 10.
    GearViewRunner& hidden = gears->GetOrCreateGearViewRunner(4);
    EXPECT_TRUE(shown.Show.Value());
    EXPECT_TRUE(shown.ShowPrestige.Value());
    EXPECT_FALSE(hidden.Show.Value());
    EXPECT_FALSE(hidden.ShowPrestige.Value());
    EXPECT_EQ(hidden.LocalizedName, "Boot");
    EXPECT_EQ(hidden.LocalizedChunkLevelRequirement, "From chunk 10");
    Data().LifetimeChunk.Value(10);
    EXPECT_TRUE(hidden.Show.Value());
}

}  // namespace
}  // namespace delve
