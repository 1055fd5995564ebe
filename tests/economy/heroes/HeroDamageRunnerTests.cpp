// Damage chains of the main hero and of companions, critical taps and companion hit pacing.
#include "economy/heroes/HeroDamageRunner.h"

#include <gtest/gtest.h>

#include "economy/heroes/TrophyMultipliers.h"
#include "economy/skills/HammerTimeRunner.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/skills/TeamBoostRunner.h"
#include "platform/engine/random/RandomScripted.h"
#include "tests/economy/heroes/HeroTestSupport.h"

namespace delve {
namespace {

// Drives hero damage from its inputs to the final number: level and tier, gear bonuses, trophy
// factors, skills and critical rolls. Bonuses must run before DamageOf, because it creates the
// team that hands out the damage runners. After that, tests write to hero or player data and read
// the damage again, since the values are reactive and update in place. Hero 0 is the main hero who
// taps, and the others are companions. Random rolls come from a scripted source, so a test has to
// queue each roll before the code draws it.
class HeroDamageRunnerTest : public testing::HeroTest {
protected:
    HeroDamageRunnerTest() { previousRandom = engine::Random::SetCurrent(&random); }
    // Puts the earlier source back before the scripted member is destroyed, so the global pointer
    // never refers to a dead object.
    ~HeroDamageRunnerTest() override { engine::Random::SetCurrent(previousRandom); }

    // The combined bonuses with the given gear-boost parts.
    void Bonuses(std::initializer_list<std::pair<BonusTypeEnum, float>> boosts) {
        // Starts from the standard sources and replaces just the gear parts listed, each with a
        // constant stream, so the other factors keep their usual origins.
        auto sources = CumulativeBonusRunner::Sources::Origins();
        for (auto [kind, value] : boosts) {
            sources.gearBoosts[static_cast<int>(kind)] = rx::Observable<float>::Return(value);
        }
        CumulativeBonusRunner& bonuses = CumulativeBonusRunner::Construct();
        team = &HeroTeamRunner::Construct();
        PerkMilestoneRunner::Construct();
        bonuses.Combine(sources);
    }
    HeroDamageRunner& DamageOf(int h) { return *team->GetOrCreateHeroDamageRunner(h); }

    engine::RandomScripted random;
    engine::Random* previousRandom = nullptr;
};

TEST_F(HeroDamageRunnerTest, ALockedHeroDoesNothingAndLevelOneDoesItsInitialDamage) {
    Bonuses({});
    HeroDamageRunner& companion = DamageOf(2);
    EXPECT_EQ(companion.Damage.Value(), BigDouble::ZERO);
    EXPECT_EQ(companion.DPS.Value(), BigDouble::ZERO);
    Hero(2).Tier.Value(1);
    Hero(2).Level.Value(1);
    EXPECT_EQ(companion.Damage.Value(), BigDouble(20.0));
    Hero(2).Level.Value(3);
    // Each level after the first multiplies the damage by 1.5, so level 3 gives 20 * 1.5 * 1.5 =
    // 45.
    EXPECT_EQ(companion.Damage.Value(), BigDouble(20.0) * BigDouble::Pow(BigDouble(1.5), 2.0));
    Hero(0).Tier.Value(1);
    Hero(0).Level.Value(1);
    // The main hero's DPS is his damage per tap times 75.
    EXPECT_EQ(DamageOf(0).DPS.Value(), BigDouble(1.0) * BigDouble(75.0));
}

TEST_F(HeroDamageRunnerTest, TapBonusesReachTheMainHeroAndCategoryBonusesTheCompanions) {
    Bonuses({{BonusTypeEnum::TapDamage, 3.0f},
             {BonusTypeEnum::AirRangedCompanionDamage, 5.0f},
             {BonusTypeEnum::AllCompanionDamage, 7.0f},
             {BonusTypeEnum::AllDamage, 2.0f}});
    for (int h : {0, 1, 2}) {
        Hero(h).Tier.Value(1);
        Hero(h).Level.Value(1);
    }
    // Companion bonuses are left out here: 1 * 2 * 3 = 6. Only the bonus for all damage is shared
    // with the companions.
    EXPECT_DOUBLE_EQ(DamageOf(0).Damage.Value().ToDouble(), 1.0 * 2.0 * 3.0);
    EXPECT_DOUBLE_EQ(DamageOf(1).Damage.Value().ToDouble(), 10.0 * 2.0 * 7.0);  // ground melee
    // Hero 2 is the air ranged one, so its category factor applies on top: 20 * 2 * 7 * 5 = 1400,
    // where hero 1 gets 10 * 2 * 7 = 140.
    EXPECT_DOUBLE_EQ(DamageOf(2).Damage.Value().ToDouble(), 20.0 * 2.0 * 7.0 * 5.0);
    Hero(1).Tier.Value(2);  // the tier factor
    EXPECT_DOUBLE_EQ(DamageOf(1).Damage.Value().ToDouble(), 10.0 * 2.0 * 7.0 * 2.0);
}

TEST_F(HeroDamageRunnerTest, TrophyFactorsReachTapsCompanionsAndEveryHeroAsTheyChange) {
    Bonuses({});
    for (int h : {0, 1}) {
        Hero(h).Tier.Value(1);
        Hero(h).Level.Value(1);
    }
    TrophyMultipliers& trophies = TrophyMultipliers::Instance();
    // The runners already exist at this point, so the new factors have to reach them through their
    // subscriptions.
    trophies.Hero.Value(BigDouble(2.0));
    EXPECT_DOUBLE_EQ(DamageOf(0).Damage.Value().ToDouble(), 2.0);
    EXPECT_DOUBLE_EQ(DamageOf(1).Damage.Value().ToDouble(), 10.0);
    trophies.Companion.Value(BigDouble(3.0));
    trophies.All.Value(BigDouble(1.5));
    EXPECT_DOUBLE_EQ(DamageOf(0).Damage.Value().ToDouble(), 3.0);
    // The companion and general factors multiply: 10 * 3 * 1.5 = 45. The main hero gets 2 * 1.5 =
    // 3, without the companion factor.
    EXPECT_DOUBLE_EQ(DamageOf(1).Damage.Value().ToDouble(), 45.0);
    trophies.Reset();
    EXPECT_DOUBLE_EQ(DamageOf(0).Damage.Value().ToDouble(), 1.0);
    EXPECT_DOUBLE_EQ(DamageOf(1).Damage.Value().ToDouble(), 10.0);
}

TEST_F(HeroDamageRunnerTest, TheHammerMultipliesTapsOnlyAndTheTeamBoostEveryHero) {
    Table("skills",
          "Name\tDurationSeconds\tCoolDownSeconds\tLevelReq\nAutoMine\t1\t1\t1\n"
          "TeamBoost\t20\t300\t1\nTapBoost\t1\t1\t1\nGoldfinger\t1\t1\t1\n"
          "TNT\t1\t1\t1\n");
    Bonuses({});
    HammerTimeRunner& hammer = HammerTimeRunner::Construct();
    SkillCollectionRunner& skills = SkillCollectionRunner::Construct();
    TeamBoostRunner::Construct();
    for (int h : {0, 1}) {
        Hero(h).Tier.Value(1);
        Hero(h).Level.Value(1);
    }
    EXPECT_EQ(DamageOf(0).Damage.Value(), BigDouble(1.0));
    EXPECT_EQ(DamageOf(1).Damage.Value(), BigDouble(10.0));
    hammer.ActivateHammerTime(0);
    EXPECT_EQ(DamageOf(0).Damage.Value(), BigDouble(2.0));
    EXPECT_EQ(DamageOf(1).Damage.Value(), BigDouble(10.0));
    skills.GetOrCreateSkillRunner(SkillsEnum::TeamBoost).ActivateSkill();
    // The boost multiplies by 5 and stacks with the hammer's 2 for the main hero: 1 * 2 * 5 = 10.
    // The companion goes from 10 to 50.
    EXPECT_EQ(DamageOf(0).Damage.Value(), BigDouble(10.0));
    EXPECT_EQ(DamageOf(1).Damage.Value(), BigDouble(50.0));
    // Writing the idle tick count ends the hammer while the team boost still runs, so the damage
    // falls from 10 to 5.
    PlayerData::Instance().HammerTimeElapsedTime.Value(HammerTimeRunner::kIdleTicks);
    EXPECT_EQ(DamageOf(0).Damage.Value(), BigDouble(5.0));
}

TEST_F(HeroDamageRunnerTest, CriticalRollsCompareWithTheChanceAndAlwaysNotify) {
    struct Case {
        float chanceBonus;
        float roll;
        bool critical;
    };
    // With a bonus of 1, a roll of 0.005 still counts as critical and 0.0051 does not, so the
    // comparison includes the limit. A chance of 0 needs its own handling, because a roll of 0
    // would otherwise pass that same comparison.
    const Case cases[] = {
        {1.0f, 0.005f, true},  {1.0f, 0.0051f, false},
        {1.0f, 0.0f, true},    {0.0f, 0.0f, false},  // a chance of 0 never fires
        {1000.0f, 1.0f, true},                       // a chance of 1 or more always fires
    };
    for (const Case& c : cases) {
        // Every case needs its own bonuses, so the singletons are released and built anew. The
        // hero's tier and level are set again, and the damage runner is fetched only after this,
        // since one from the previous round would be stale.
        SingletonManager::ReleaseAll();
        Bonuses({{BonusTypeEnum::CriticalTapChance, c.chanceBonus},
                 {BonusTypeEnum::CriticalTapDamage, 1.2f}});
        Hero(0).Tier.Value(1);
        Hero(0).Level.Value(1);
        HeroDamageRunner& main = DamageOf(0);
        int notified = 0;
        rx::CompositeDisposable subscriptions;
        // Skip(1) drops the value delivered on subscribing, so the counter sees rolls alone.
        main.CriticalTap.Skip(1).Subscribe([&](bool) { ++notified; }).AddTo(subscriptions);
        // Two equal rolls are queued because both EvaluateDamageAndCritical and IsNextCriticalTap
        // draw one.
        random.PushFloat(c.roll);
        random.PushFloat(c.roll);
        BigDouble damage;
        bool critical = false;
        main.EvaluateDamageAndCritical(damage, critical);
        EXPECT_EQ(critical, c.critical) << c.chanceBonus << " " << c.roll;
        EXPECT_EQ(main.IsNextCriticalTap(), c.critical);
        EXPECT_EQ(notified, 2);  // also a repeat
        // A critical tap multiplies by the bonus times a base of 50, so 1.2 turns a damage of 1
        // into about 60.
        const BigDouble expected = c.critical
                                       ? main.Damage.Value() * (BigDouble(1.2f) * BigDouble(50.0f))
                                       : main.Damage.Value();
        EXPECT_EQ(damage, expected);
    }
}

TEST_F(HeroDamageRunnerTest, CompanionHitsArePacedByRealTime) {
    Bonuses({});
    Hero(1).Tier.Value(1);
    Hero(1).Level.Value(1);
    HeroDamageRunner& companion = DamageOf(1);
    engine.Step(2.0);
    // Entering the scene starts the clock. The 2 seconds before it must not count, so the first
    // request covers 0.25 s and gives 10 * 0.25 = 2.5.
    companion.SceneEnterHappened();
    engine.Step(0.25);
    EXPECT_EQ(companion.RequestHeroDamage(), BigDouble(10.0) * BigDouble(0.25));
    // A single request pays for at most one second, so a gap of 3 seconds gives 10 and not 30.
    engine.Step(3.0);
    EXPECT_EQ(companion.RequestHeroDamage(), BigDouble(10.0) * BigDouble(1.0));
}

}  // namespace
}  // namespace delve
