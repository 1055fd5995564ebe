// The perk-unlocked banner: shown for a perk reached at the lifetime level, with the perk's
// picture, title and bonus; not for a perk reached again after a prestige.
#include "screens/heroes/UIPerkUnlocked.h"

#include <gtest/gtest.h>

#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/perks/PerkMilestoneRunner.h"
#include "platform/ui/Text.h"
#include "tests/screens/ScreenTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;

class UIPerkUnlockedTest : public testing::ScreenTest {
protected:
    UIPerkUnlockedTest() {
        Table("heros",
              "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
              "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
              "0\tGroundMelee\t0\t5\t2\t1\t2\t1\n1\tGroundMelee\t0\t5\t2\t1\t2\t1\n");
        Table("perk_milestones", "Levels\t25\t40\n0\tNoneX0\tNoneX0\n1\tAllDamageX2\tTapDamageX3\n");
        Table("tiers", "Tier\tBerryReq\tDamageMult\n1\t10\t1\n");
        Data().HeroStates.clear();
        Scene();
        team = &HeroTeamRunner::Construct();
        PerkMilestoneRunner::Construct();
        Counted("UI/PerkPanels/PerkPanel.TapDamage");
        GameObject& banner = ui::RectTransform::Create("PerkUnlocked", canvas).gameObject();
        banner.SetActive(false);
        unlocked = &banner.AddComponent<UIPerkUnlocked>();
        unlocked->m_perkParent = &ui::RectTransform::Create("Picture", &banner).gameObject();
        unlocked->m_perkName = &banner.AddChild("Name").AddComponent<ui::Text>();
        unlocked->m_perkAttribute = &banner.AddChild("Bonus").AddComponent<ui::Text>();
        properties->InstallContexts(banner, nullptr);
    }
    HeroTeamRunner* team = nullptr;
    UIPerkUnlocked* unlocked = nullptr;
};

TEST_F(UIPerkUnlockedTest, APerkReachedAtTheLifetimeLevelShowsTheBannerAndAgainDoesNot) {
    HeroRunner& hero = *team->GetOrCreateHeroRunner(1);
    hero.Level.Value(40);  // the lifetime level follows: first time at the perk at 40
    EXPECT_TRUE(unlocked->gameObject().activeSelf());
    EXPECT_EQ(built["UI/PerkPanels/PerkPanel.TapDamage"], 1);
    EXPECT_EQ(unlocked->m_perkParent->childCount(), 1);
    unlocked->gameObject().SetActive(false);
    hero.Level.Value(1);   // a prestige
    hero.Level.Value(45);  // the perk at 40 again, below the lifetime level of 40? no, above it:
    EXPECT_TRUE(unlocked->gameObject().activeSelf());  // 45 is a new lifetime level
    unlocked->gameObject().SetActive(false);
    hero.Level.Value(1);   // another prestige, the lifetime level stays 45
    hero.Level.Value(42);  // reached again below it
    EXPECT_FALSE(unlocked->gameObject().activeSelf());
    EXPECT_EQ(built["UI/PerkPanels/PerkPanel.TapDamage"], 2);
}

}  // namespace
}  // namespace delve
