// Levelling heroes through the hero list of "Main" over the shipped tables: the player presses
// the upgrade button of the hero whose levels buy the most damage per coin among those it can
// afford, and nothing when it can afford none.
#include "app/player/steps/LevelHeroesStep.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/numbers/BigDouble.h"
#include "economy/heroes/HeroCostRunner.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroRunnerContext.h"
#include "economy/heroes/HeroStateFactory.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "state/record/HeroState.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "tests/app/player/MainSceneTest.h"
#include "tests/app/player/PlayerTestKit.h"

namespace delve::app::player {
namespace {

// Checks the step's choice against one worked out separately from the heroes' own runners. The
// fixture gives the record a main hero and two companions, starts the scene, and hands each test a
// kit and a fresh step. A test sets the coins, takes the expected hero and the levels, makes a
// press through the kit, and reads the levels again to see who rose. The expectation has to be
// taken before the press, because a purchase changes what it is computed from.
class LevelHeroesStepTest : public testing::MainSceneTest {
protected:
    LevelHeroesStepTest() {
        // Two chunks past the second companion's: the main hero and two companions found.
        NewGameAt(12);
        // The companions' levels go into the record before StartMain, so that the scene starts
        // with them already found.
        for (int hero = 1; hero < 3; ++hero) {
            HeroState& state = HeroStateFactory::GetOrCreateHeroState(hero);
            state.Level.Value(1);
            state.LifetimeLevel.Value(1);
        }
        StartMain();
    }
    // PlayerData is a singleton that outlives the fixture, so coins left in it would stay after
    // the test.
    ~LevelHeroesStepTest() override { PlayerData::Instance().Coins.Value(BigDouble::ZERO); }

    // Each shown hero's level.
    std::map<int, int> Levels() {
        std::map<int, int> levels;
        // Goes over every hero index, so a level that rises on an unexpected hero is noticed too.
        for (int hero = 0; hero < HeroTeamRunner::NumHeroes(); ++hero) {
            levels[hero] = HeroTeamRunner::Instance()->GetOrCreateHeroRunner(hero)->Level.Value();
        }
        return levels;
    }

    // The affordable upgrade with the most damage per coin, by the heroes' own runners; -1: none.
    static int BestAffordable() {
        HeroTeamRunner& team = *HeroTeamRunner::Instance();
        int best = -1;
        BigDouble bestGain;
        for (int hero = 0; hero < HeroTeamRunner::NumHeroes(); ++hero) {
            HeroCostRunner& cost = *team.GetOrCreateHeroCostRunner(hero);
            if (!cost.UpgradeAvailable.Value()) continue;
            HeroDamageRunner& damage = *team.GetOrCreateHeroDamageRunner(hero);
            const int level = team.GetOrCreateHeroRunner(hero)->Level.Value();
            // A count of zero is taken as one level; otherwise the gain would compare the current
            // level with itself.
            const int levels = cost.LevelsToUpgrade.Value() > 0 ? cost.LevelsToUpgrade.Value() : 1;
            // Damage gained divided by cost: going from 10 to 16 for 3 coins gives 2 and beats
            // going from 10 to 30 for 20 coins, which gives 1.
            const BigDouble gain =
                (damage.GetDamage(level + levels) - damage.Damage.Value()) / cost.Cost.Value();
            // The strict comparison keeps the lower hero index on a tie; bestGain is not read
            // until a first hero has been taken.
            if (best < 0 || gain > bestGain) {
                best = hero;
                bestGain = gain;
            }
        }
        return best;
    }

    // A press (down, up) and its rest.
    bool Act() { return kit.TryThenPlay(step, 2 + PlayStep::kPressRestFrames); }

    // The kit refers to the base fixture's engine, which is built before it and destroyed after
    // it.
    testing::PlayerKit kit{engine};
    LevelHeroesStep step;
};

TEST_F(LevelHeroesStepTest, EachPressBuysTheAffordableUpgradeWithTheMostDamagePerCoin) {
    PlayerData::Instance().Coins.Value(BigDouble(5000.0));
    std::map<int, int> bought;
    // The limit keeps the loop finite; it normally ends at the break, once nothing is affordable.
    for (int press = 0; press < 400; ++press) {
        const int expected = BestAffordable();
        const std::map<int, int> before = Levels();
        const bool acted = Act();
        if (expected < 0) {
            EXPECT_FALSE(acted) << "press " << press << ": nothing was affordable";
            break;
        }
        ASSERT_TRUE(acted) << "press " << press;
        const std::map<int, int> after = Levels();
        for (const auto& [hero, level] : before) {
            if (hero == expected) {
                // Any rise will do, since one press may buy several levels at once.
                EXPECT_GT(after.at(hero), level) << "press " << press << ", hero " << hero;
            } else {
                EXPECT_EQ(after.at(hero), level) << "press " << press << ", hero " << hero;
            }
        }
        ++bought[expected];
    }
    EXPECT_GE(bought.size(), 2u) << "the coins bought one hero only: the test shows no choice";
    // A press counts as one purchase here, however many levels it raised.
    EXPECT_EQ(kit.stats.heroLevelsBought, kit.stats.presses);
}

TEST_F(LevelHeroesStepTest, NothingIsPressedWhileNoUpgradeIsAffordable) {
    PlayerData::Instance().Coins.Value(BigDouble::ZERO);
    const std::map<int, int> before = Levels();
    EXPECT_FALSE(Act());
    EXPECT_FALSE(kit.finger.Busy());
    EXPECT_EQ(Levels(), before);
    // Also rules out a press that began and ended within the frames played, which the finger's
    // state afterwards could miss.
    EXPECT_EQ(kit.stats.presses, 0);
}

TEST_F(LevelHeroesStepTest, AnUpgradeUnderAnotherElementIsPassedOverForTheNextBest) {
    PlayerData::Instance().Coins.Value(BigDouble(5000.0));
    // This ranking takes no account of the screen, so it names the hero whose button is about to
    // be covered.
    const int best = BestAffordable();
    ASSERT_GE(best, 0);
    // An element drawn over the best hero's upgrade button, the size of it.
    engine::GameObject* list = kit.screen.Shown(LevelHeroesStep::kListPath);
    ASSERT_NE(list, nullptr);
    engine::GameObject* button = nullptr;
    for (engine::GameObject* row : list->Children()) {
        const auto* context = row->GetComponent<HeroRunnerContext>();
        // Rows are matched by their hero index, not by their place in the list; children without a
        // context are skipped.
        if (context != nullptr && context->m_heroIndex == best) button = row->Find("Upgrade");
    }
    ASSERT_NE(button, nullptr);
    const ui::RectTransform& under = *button->GetComponent<ui::RectTransform>();
    // Under the same parent, the copied anchors, pivot, size and position give the same rectangle
    // as the button's.
    ui::RectTransform& over = ui::RectTransform::Create("Over", button->parent());
    over.SetAnchors(under.anchorMin(), under.anchorMax());
    over.SetPivot(under.pivot());
    over.SetSizeDelta(under.sizeDelta());
    over.SetAnchoredPosition(under.anchoredPosition());
    // The rectangle alone draws nothing; the image makes it an element that covers.
    over.gameObject().AddComponent<ui::Image>();

    const std::map<int, int> before = Levels();
    ASSERT_TRUE(Act()) << "another upgrade is affordable";
    const std::map<int, int> after = Levels();
    EXPECT_EQ(after.at(best), before.at(best)) << "the covered hero was levelled";
    int levelled = 0;
    // Counts heroes, not levels: a hero raised by several levels still adds 1.
    for (const auto& [hero, level] : before) levelled += after.at(hero) > level ? 1 : 0;
    EXPECT_EQ(levelled, 1);
}

}  // namespace
}  // namespace delve::app::player
