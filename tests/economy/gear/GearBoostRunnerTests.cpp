// Gear boosts stacked per kind across gears.
#include "economy/gear/GearBoostRunner.h"

#include <gtest/gtest.h>

#include "tests/economy/gear/GearTestSupport.h"

namespace delve {
namespace {

class GearBoostRunnerTest : public testing::GearTest {};

TEST_F(GearBoostRunnerTest, BoostsStackByTheirExcessAndTimeKindsAdd) {
    Scene();
    GearBoostRunner& boosts = *GearBoostRunner::Instance();
    const int allDamage = static_cast<int>(BonusTypeEnum::AllDamage);
    const int bossTime = static_cast<int>(BonusTypeEnum::BossTime);
    const int tapDamage = static_cast<int>(BonusTypeEnum::TapDamage);
    // Nothing crafted: every kind at its origin.
    EXPECT_EQ(boosts.BonusMult[allDamage].Value(), 1.0f);
    EXPECT_EQ(boosts.BonusMult[bossTime].Value(), 0.0f);
    Gear(1).Level.Value(1);  // AllDamage 1.2, TapDamage 1.15
    Gear(2).Level.Value(1);  // AllDamage 1.5, TapDamage 1
    EXPECT_FLOAT_EQ(boosts.BonusMult[allDamage].Value(), 1.7f);
    EXPECT_FLOAT_EQ(boosts.BonusMult[tapDamage].Value(), 1.15f);
    Gear(0).Level.Value(2);  // BossTime 5 + 2
    EXPECT_EQ(boosts.BonusMult[bossTime].Value(), 7.0f);
}

}  // namespace
}  // namespace delve
