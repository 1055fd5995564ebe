#pragma once
// A team of four heroes over small tables: the main hero and three companions of different
// categories, perk levels 20, 25 and 30, mini milestones every 10 levels, three tiers.

#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/perks/PerkMilestoneRunner.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve::testing {

class HeroTest : public EconomyTest {
protected:
    HeroTest() {
        Table("heros",
              "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
              "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
              "0\tGroundMelee\t0\t5\t2\t1\t2\t1\n"
              "1\tGroundMelee\t0\t100\t2\t1\t2\t10\n"
              "2\tAirRanged\t10\t1000\t1.5\t1\t1.5\t20\n"
              "3\tGroundRanged\t30\t1000\t1.5\t1\t1.5\t20\n");
        Table("perk_milestones",
              "Levels\t20\t25\t30\n"
              "0\tTapDamageX2\tNoneX0\tNoneX0\n"
              "1\tNoneX0\tCompanionDamageX2\tNoneX0\n"
              "2\tNoneX0\tNoneX0\tNoneX0\n"
              "3\tNoneX0\tNoneX0\tNoneX0\n");
        Table("hero_mini_milestones", "Bonus\nTapDamageX1.5\nTapDamageX2\n");
        Table("companion_mini_milestones", "Bonus\nCompanionDamageX1.5\nCompanionDamageX2\n");
        Table("tiers", "Tier\tBerryReq\tDamageMult\n1\t10\t1\n2\t20\t2\n3\t30\t3\n");
        Table("ranks", "Tier\tRank\n0\tNormal\n1\tBronze\n");
        Table("skills",
              "Name\tDurationSeconds\tCoolDownSeconds\tLevelReq\n"
              "AutoMine\t30\t600\t10\nTeamBoost\t30\t900\t30\nTapBoost\t30\t900\t50\n"
              "Goldfinger\t30\t900\t70\nTNT\t1\t900\t90\n");
        Data().HeroStates.clear();
        EconomyHelpers::Construct();
    }

    // The runners a hero's damage and cost need, made as the main scene does.
    void Scene() {
        CumulativeBonusRunner& bonuses = CumulativeBonusRunner::Construct();
        team = &HeroTeamRunner::Construct();
        PerkMilestoneRunner::Construct();
        bonuses.PostInit();
    }
    HeroRunner& Hero(int h) { return *team->GetOrCreateHeroRunner(h); }

    HeroTeamRunner* team = nullptr;
};

}  // namespace delve::testing
