#pragma once
// Six gears in two sets over small crafting tables, a third set row without gears, and the gear
// runners made as the main scene makes them. Every gear's level 0 to 3 costs grass of "crafting"
// row level; gear 3 costs stone instead. The maximum level is 3.

#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/gear/AfterPrestigeFundCollector.h"
#include "economy/gear/GearBoostRunner.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearSetCollectionRunner.h"
#include "economy/wallet/FundRunner.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve::testing {

class GearTest : public EconomyTest {
protected:
    GearTest() {
        Table("crafting",
              "Step\tRelics\tGrass\tDirt\tWood\tStone\tMetal\tGold\n"
              "0\t3\t60\t45\t36\t30\t15\t0\n1\t4\t70\t52\t42\t35\t17\t1\n"
              "2\t7\t80\t60\t48\t40\t20\t2\n3\t9\t90\t68\t54\t45\t22\t3\n");
        Table("crafting_materials",
              "GearIndex\tJellyStartingpoint\tMaterial1\tMaterial2\tMaterial3\n"
              "0\t-1\tGrass_0\t\t\n1\t-1\tGrass_0\t\t\n2\t-1\tGrass_0\t\t\n"
              "3\t-1\tStone_0\t\t\n4\t-1\tGrass_0\t\t\n5\t-1\tGrass_0\t\t\n");
        Table("gears",
              "GearIndex\tName\tCategory\tIcon\tUpgradeCostA\tUpgradeCostB\tUpgradeCostC\t"
              "MaxLevel\tBoost1\tBoost1Operator\tBoost1LevelUp\tBoost2\tBoost2Operator\t"
              "Boost2LevelUp\n"
              "0\tPick\tHero\tG0\t1\t1\t0\t3\tAllDamageX1.1\tAdd\t0.05\tBossTimeX5\tAdd\t2\n"
              "1\tLamp\tHero\tG1\t1\t1\t0\t3\tAllDamageX1.2\tAdd\t0.1\tTapDamageX1.15\tAdd\t0.05\n"
              "2\tRope\tHero\tG2\t1\t1\t0\t3\tAllDamageX1.5\tAdd\t0\tTapDamageX1\tAdd\t0\n"
              "3\tHelm\tBasecamp\tG3\t1\t1\t0\t3\tTapDamageX1.3\tAdd\t0\tAllDamageX1\tAdd\t0\n"
              "4\tBoot\tBasecamp\tG4\t1\t1\t0\t3\tTapDamageX1.3\tAdd\t0\tAllDamageX1\tAdd\t0\n"
              "5\tBelt\tBasecamp\tG5\t1\t1\t0\t3\tTapDamageX1.3\tAdd\t0\tAllDamageX1\tAdd\t0\n");
        Table("gear_set",
              "SetIndex\tChunkUnlockLevel\tBonus\n0\t0\tAllDamageX1.5\n1\t10\tAllDamageX2\n"
              "2\t25\tBossTimeX5\n");
        Data().GearStates.clear();
        EconomyHelpers::Construct();
        FundRunner::Construct();
    }

    // The gear runners in the main scene's order; `levels` are the saved levels loaded first.
    void Scene(std::vector<int> levels = {}) {
        for (std::size_t g = 0; g < levels.size(); ++g) {
            Data().GearStates.push_back(std::make_shared<GearState>());
            Data().GearStates.back()->Level.Value(levels[g]);
        }
        bonuses = &CumulativeBonusRunner::Construct();
        AfterPrestigeFundCollector::Construct();
        gears = &GearCollectionRunner::Construct();
        GearBoostRunner::Construct();
        sets = &GearSetCollectionRunner::Construct();
        bonuses->PostInit();
    }

    GearRunner& Gear(int g) { return gears->GetOrCreateGearRunner(g); }
    void Bank(int type, std::int64_t amount) {
        Data().BlocksCollected[static_cast<std::size_t>(type)].Value(amount);
    }
    void BankGrassAndStone(std::int64_t amount) {
        Bank(0, amount);
        Bank(3, amount);
    }

    CumulativeBonusRunner* bonuses = nullptr;
    GearCollectionRunner* gears = nullptr;
    GearSetCollectionRunner* sets = nullptr;
};

}  // namespace delve::testing
