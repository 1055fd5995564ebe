/*
 * Checks how the collection creates creatures on demand, throws them away on a prestige, answers
 * whether a spot is taken, and lays out the formation. Creatures are reached by hero index, and
 * asking for one may create others, so the order of the calls affects Count. The spot tests set
 * hero levels and positions by hand and never step the engine afterwards, which keeps every
 * creature where it was put. The formation test reads its positions relative to the camera rig.
 */
#include "world/creatures/CreatureCollectionRunner.h"

#include <gtest/gtest.h>

#include "core/registries/BindingManager.h"
#include "economy/prestige/PrestigeRunner.h"
#include "platform/engine/scene/Transform.h"
#include "tests/world/creatures/CreatureSceneTesting.h"
#include "world/camera/CameraController.h"
#include "world/creatures/AbstractCreatureController.h"
#include "world/creatures/CreatureController.h"
#include "world/hero/MainHeroController.h"

namespace delve {
namespace {

class CreatureCollectionTest : public testing::CreatureSceneTest {
protected:
    // Every test calls EnterMainAt before its first use of this.
    CreatureCollectionRunner& Creatures() { return *CreatureCollectionRunner::Instance(); }
};

TEST_F(CreatureCollectionTest, AskingForACompanionMakesEveryMissingOneBeforeItInOrder) {
    EnterMainAt(0);
    ASSERT_EQ(Creatures().Count(), 1) << "the base camp has the main hero only";
    ASSERT_NE(dynamic_cast<MainHeroController*>(Creatures().GetOrCreateCreature(0)), nullptr);

    // One request for hero 3 also makes heroes 1 and 2, which takes the count from 1 to 4.
    AbstractCreatureController* third = Creatures().GetOrCreateCreature(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Creatures().Count(), 4);
    // Creation order is read from the instance ids, which must rise from hero 0 through hero 3.
    std::int64_t previous = Creatures().GetOrCreateCreature(0)->instanceId();
    for (int h = 1; h <= 3; ++h) {
        auto* companion = dynamic_cast<CreatureController*>(Creatures().GetOrCreateCreature(h));
        ASSERT_NE(companion, nullptr) << h;
        EXPECT_EQ(companion->HeroIndex(), h);
        EXPECT_GT(companion->instanceId(), previous) << "made in ascending order";
        previous = companion->instanceId();
    }
    engine.Step();
    for (int h = 1; h <= 3; ++h)
        EXPECT_EQ(
            dynamic_cast<CreatureController*>(Creatures().GetOrCreateCreature(h))->CurrentState(),
            CreatureStateEnum::Enter);
}

TEST_F(CreatureCollectionTest, AHeroIndexOutsideTheTableNeverMakesACreature) {
    EnterMainAt(0);
    // One below the range, the first index past it, and one far beyond. The count must stay at 1,
    // so a bad index may not create the valid companions on the way to it either.
    for (int index : {-1, HeroTeamRunner::NumHeroes(), 1000}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Creatures().GetOrCreateCreature(index), nullptr);
        EXPECT_EQ(Creatures().Count(), 1);
    }
}

TEST_F(CreatureCollectionTest, APrestigeThrowsEveryCreatureAwayAndMakesTheMainHeroAgain) {
    EnterMainAt(0);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<AbstractCreatureController> hero = Creatures().GetOrCreateCreature(0);
    // Asking for hero 2 makes hero 1 as well, hence the count of 3 below.
    engine::Ref<AbstractCreatureController> companion = Creatures().GetOrCreateCreature(2);
    PrestigeRunner::Instance()->PrestigeTriggered.OnNext(PrestigeOrder::PrestigeStart);
    EXPECT_EQ(Creatures().Count(), 3) << "only the last phase resets";
    // The old creatures are gone and the main hero is back by the time this call has returned; no
    // frame is stepped in between.
    PrestigeRunner::Instance()->PrestigeTriggered.OnNext(PrestigeOrder::PrestigePost);
    EXPECT_FALSE(hero);
    EXPECT_FALSE(companion);
    EXPECT_EQ(Creatures().Count(), 1);
    EXPECT_NE(Creatures().GetOrCreateCreature(0), nullptr);
}

TEST_F(CreatureCollectionTest, ASpotIsTakenOnlyByTheFoundHeroesBeforeTheFirstMissingOne) {
    EnterMainAt(0);  // no block: every creature wants to stand where it is
    HeroTeamRunner& team = *HeroTeamRunner::Instance();
    for (int h = 0; h <= 2; ++h) team.GetOrCreateHeroRunner(h)->Level.Value(1);
    // Level 0 means not found. This ends the run of found heroes at hero 2, although hero 4 is
    // found again.
    team.GetOrCreateHeroRunner(3)->Level.Value(0);
    team.GetOrCreateHeroRunner(4)->Level.Value(1);
    const engine::Vector3 p(3, 0, 40);
    Creatures().GetOrCreateCreature(0)->transform().SetPosition({-20, 0, 0});
    Creatures().GetOrCreateCreature(1)->transform().SetPosition(p);
    Creatures().GetOrCreateCreature(2)->transform().SetPosition({20, 0, 0});
    // Creates hero 3 too. Hero 4 stands half a unit from p, close enough to block it if it were
    // counted.
    Creatures().GetOrCreateCreature(4)->transform().SetPosition(p + engine::Vector3(0.5f, 0, 0));

    // The second argument is the hero who is asking and is left out. Hero 1 at p is 0.9 away,
    // which is under the limit of one unit.
    EXPECT_TRUE(Creatures().CollidesAnyAliveExcept(p + engine::Vector3(0, 0, 0.9f), 2));
    EXPECT_FALSE(Creatures().CollidesAnyAliveExcept(p + engine::Vector3(0, 0, 1.0f), 2))
        << "one unit away is free";
    EXPECT_FALSE(Creatures().CollidesAnyAliveExcept(p, 1))
        << "hero 4 stands there, but hero 3 is not found";
    // Hero 2 is inside the found run, so the same question now gets the other answer.
    Creatures().GetOrCreateCreature(2)->transform().SetPosition(p);
    EXPECT_TRUE(Creatures().CollidesAnyAliveExcept(p, 1));
}

// A search through several spots asks each creature once; its answers must be those of a fresh
// check of every spot, whichever hero answered an earlier spot and wherever the found heroes end.
TEST_F(CreatureCollectionTest, SpotsCheckedInARowGetTheAnswersOfSeparateChecks) {
    EnterMainAt(0);
    HeroTeamRunner& team = *HeroTeamRunner::Instance();
    for (int h = 0; h <= 2; ++h) team.GetOrCreateHeroRunner(h)->Level.Value(1);
    team.GetOrCreateHeroRunner(3)->Level.Value(0);
    team.GetOrCreateHeroRunner(4)->Level.Value(1);
    const engine::Vector3 p(3, 0, 40);
    const engine::Vector3 west(-20, 0, 0), east(20, 0, 0);
    Creatures().GetOrCreateCreature(0)->transform().SetPosition(west);
    Creatures().GetOrCreateCreature(1)->transform().SetPosition(p);
    Creatures().GetOrCreateCreature(2)->transform().SetPosition(east);
    Creatures().GetOrCreateCreature(4)->transform().SetPosition(p + engine::Vector3(0.5f, 0, 0));
    // One question to the search and the answer it must give.
    struct Probe {
        engine::Vector3 spot;
        bool taken;
    };
    struct Case {
        const char* what;
        int except;
        std::vector<Probe> probes;
    };
    // Each probe list visits heroes out of index order to exercise what the search remembers. In
    // the first case p is answered by hero 1 and east by hero 2, while west holds only hero 0, who
    // is asking. In the second, the spot at (0.5, 0, 0.9) from p is about 1.03 from hero 1 and so
    // free of him; hero 4 is 0.9 away but does not count.
    const Case cases[] = {
        {"a later spot needs a hero after the one that answered",
         0,
         {{p, true}, {east, true}, {west, false}, {{0, 50, 0}, false}, {east, true}}},
        {"the end of the found heroes is kept, and so are the ones before it",
         2,
         {{p + engine::Vector3(0, 0, 0.9f), true},
          {east, false},
          {west, true},
          {p + engine::Vector3(0.5f, 0, 0.9f), false},  // only hero 4, beyond the missing 3
          {p, true}}},
        {"nothing near at first, then spots of heroes already passed",
         1,
         {{{0, 50, 0}, false}, {west, true}, {p, false}, {east, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One search object serves all the probes of a case, so what it learned from an earlier
        // spot is still in use for the later ones. Each case starts with a new one.
        CreatureCollectionRunner::OtherSpots spots(Creatures(), c.except);
        for (std::size_t i = 0; i < c.probes.size(); ++i) {
            const Probe& probe = c.probes[i];
            EXPECT_EQ(spots.Taken(probe.spot), probe.taken) << "probe " << i;
            // The single check has no earlier probes to lean on. Holding both to the same expected
            // value shows that the remembered answers change nothing.
            EXPECT_EQ(Creatures().CollidesAnyAliveExcept(probe.spot, c.except), probe.taken)
                << "probe " << i;
        }
    }
}

TEST_F(CreatureCollectionTest, FormationSpotsStandInRowsOfNineBehindTheCameraRig) {
    EnterMainAt(0);
    // Expected values are offsets from the rig, so the table does not depend on where the camera
    // stands.
    const engine::Vector3 rig = BindingManager::Instance()->CameraCtrl->transform().position();
    struct Case {
        int hero;  // its place in its category in brackets
        engine::Vector3 enter;
        engine::Vector3 boss;
    };
    // Places alternate sides in steps of 0.6: place 1 is at -0.6, place 2 at 1.2, place 3 at -1.8.
    // Place 9 starts a new row, back at x 0 and 1.5 further behind. Air heroes are 4 higher.
    // Ranged heroes stand 2 behind the melee ones on entering and 3 behind them in a boss fight.
    const Case cases[] = {
        {1, {-0.6f, 0, -6}, {-0.6f, 0, -2}},  // ground melee [1]
        {5, {1.2f, 0, -6}, {1.2f, 0, -2}},    // ground melee [2]
        {9, {-1.8f, 0, -6}, {-1.8f, 0, -2}},  // ground melee [3]
        {13, {2.4f, 0, -6}, {2.4f, 0, -2}},   // ground melee [4]
        {33, {0, 0, -7.5f}, {0, 0, -3.5f}},   // ground melee [9]: the second row
        {2, {0, 0, -8}, {0, 0, -5}},          // ground ranged [0]
        {3, {0, 4, -6}, {0, 4, -2}},          // air melee [0]
        {4, {0, 4, -8}, {0, 4, -5}},          // air ranged [0]
        {8, {-0.6f, 4, -8}, {-0.6f, 4, -5}},  // air ranged [1]
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        AbstractCreatureController* creature = Creatures().GetOrCreateCreature(c.hero);
        ASSERT_NE(creature, nullptr);
        // Subtracting the rig brings in float rounding, which is why the checks below allow 1e-5.
        const engine::Vector3 enter = creature->GetEnterPosition() - rig;
        const engine::Vector3 boss = creature->GetBossPosition() - rig;
        EXPECT_NEAR(enter.x, c.enter.x, 1e-5f);
        EXPECT_NEAR(enter.y, c.enter.y, 1e-5f);
        EXPECT_NEAR(enter.z, c.enter.z, 1e-5f);
        EXPECT_NEAR(boss.x, c.boss.x, 1e-5f);
        EXPECT_NEAR(boss.y, c.boss.y, 1e-5f);
        EXPECT_NEAR(boss.z, c.boss.z, 1e-5f);
    }
}

}  // namespace
}  // namespace delve
