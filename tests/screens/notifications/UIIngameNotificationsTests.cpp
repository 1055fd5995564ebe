// The notice container: one mini-milestone notice per hero while it shows, no notice for a perk
// without a bonus, the goal and generic notices always, and a burst kept to what it shows.
#include "screens/notifications/UIIngameNotifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/goals/PlayerGoalRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/perks/PerkMilestoneRunner.h"
#include "economy/perks/PerkUnlockedInfo.h"
#include "tests/screens/ScreenTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;

// Asks the container for notices directly and counts what gets built under it. The mini-milestone
// notice remembers the current hero and notice to avoid repeats, the perk notice first looks up
// the perk's bonus, and generic notices are built on every request. A cap limits how many stay on
// show, with the newest as the last child. The hero and perk tables are small ones made for these
// cases.
class UIIngameNotificationsTest : public testing::ScreenTest {
protected:
    UIIngameNotificationsTest() {
        std::string heroes = "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
                             "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n";
        for (int h = 0; h < 5; ++h) heroes += std::to_string(h) + "\tGroundMelee\t0\t5\t2\t1\t2\t1\n";
        Table("heros", heroes);
        // Hero 1 matters here: perk 0 at level 20 has no bonus, and perk 1 at level 25 doubles all
        // damage.
        Table("perk_milestones",
              "Levels\t20\t25\n0\tTapDamageX2\tNoneX0\n1\tNoneX0\tAllDamageX2\n"
              "2\tNoneX0\tNoneX0\n3\tNoneX0\tNoneX0\n4\tNoneX0\tNoneX0\n");
        Table("tiers", "Tier\tBerryReq\tDamageMult\n1\t10\t1\n");
        Data().HeroStates.clear();
        Scene();
        team = &HeroTeamRunner::Construct();
        PerkMilestoneRunner::Construct();
        for (const char* path :
             {UIIngameNotifications::kGoalCompletedPath, UIIngameNotifications::kMiniMilestonePath,
              UIIngameNotifications::kPerkPath, UIIngameNotifications::kGenericPath})
            Counted(path);
        notices = &Panel<UIIngameNotifications>("IngameNotifications");
    }
    // Dereferences the runner directly, so h must be one of the five heroes in the table.
    const HeroRunner& Hero(int h) { return *team->GetOrCreateHeroRunner(h); }

    HeroTeamRunner* team = nullptr;
    UIIngameNotifications* notices = nullptr;
};

TEST_F(UIIngameNotificationsTest, AHerosMiniMilestoneNoticeIsNotRepeatedWhileItShows) {
    const char* path = UIIngameNotifications::kMiniMilestonePath;
    struct Step {
        int hero;
        int builtSoFar;
    };
    // Only the latest hero is remembered. Hero 4's notice takes hero 3's place, so the fourth step
    // builds again for hero 3 and the fifth does not.
    const Step steps[] = {{3, 1}, {3, 1}, {4, 2}, {3, 3}, {3, 3}};
    for (const Step& s : steps) {
        notices->InstantiateMiniMilestoneNotification(Hero(s.hero));
        EXPECT_EQ(built[path], s.builtSoFar) << "hero " << s.hero;
    }
    EXPECT_EQ(notices->CurrentHeroIndex, 3);
    // Once its notice has gone, the same hero gets a new one.
    notices->CurrentNotification->SetActive(false);
    notices->InstantiateMiniMilestoneNotification(Hero(3));
    EXPECT_EQ(built[path], 4);
    // The newest notice is the last child, whatever older ones are still there.
    EXPECT_EQ(ParameterOf<int>(notices->gameObject(), notices->gameObject().childCount() - 1,
                               "HeroIndex"),
              3);
}

TEST_F(UIIngameNotificationsTest, APerkWithoutABonusGetsNoNotice) {
    notices->InstantiatePerkNotification(PerkUnlockedInfo(1, 0));  // NoneX0
    EXPECT_EQ(built[UIIngameNotifications::kPerkPath], 0);
    notices->InstantiatePerkNotification(PerkUnlockedInfo(1, 1));  // AllDamageX2
    EXPECT_EQ(built[UIIngameNotifications::kPerkPath], 1);
    EXPECT_EQ(ParameterOf<int>(notices->gameObject(), 0, "PerkIndex"), 1);
    // The table stops at hero 4, so the lookup finds no perk and the count stays at 1.
    notices->InstantiatePerkNotification(PerkUnlockedInfo(9, 0));  // no such hero
    EXPECT_EQ(built[UIIngameNotifications::kPerkPath], 1);
}

TEST_F(UIIngameNotificationsTest, ABurstShowsTheLatestNoticesInOrderAndNoMore) {
    for (int i = 0; i < 7; ++i) notices->InstantiateGenericNotification("Notice " + std::to_string(i));
    // All seven are built; the cap works by dropping the oldest, not by refusing new ones.
    EXPECT_EQ(built[UIIngameNotifications::kGenericPath], 7);
    ASSERT_EQ(notices->gameObject().childCount(), UIIngameNotifications::kMaxShown);
    std::vector<std::string> shown;
    for (int i = 0; i < notices->gameObject().childCount(); ++i)
        shown.push_back(ParameterOf<std::string>(notices->gameObject(), i, "StringValue"));
    // With seven notices and three kept, 0 to 3 are dropped and the rest stay oldest first.
    EXPECT_EQ(shown, (std::vector<std::string>{"Notice 4", "Notice 5", "Notice 6"}));
}

}  // namespace
}  // namespace delve
