// The skill timeline: lock and unlock, activity on the game clock, cooldown on the server clock,
// purchases, ads and prestige.
#include "economy/skills/SkillRunner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/heroes/HeroStateFactory.h"
#include "economy/prestige/PrestigeRunner.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/skills/SkillStateFactory.h"
#include "economy/wallet/FundRunner.h"
#include "services/analytics/GameAnalytics.h"
#include "tests/economy/skills/SkillTestSupport.h"

namespace delve {
namespace {

// Takes skills through their cycle of locked, available, active, cooling and available again. Game
// ticks use up the activity, the wall clock uses up the cooldown, and a purchase, an ad or a
// prestige can end that cooldown early. The fixture raises hero 0 to lifetime level 100 before a
// runner exists, which unlocks every row of the skill table. It also records gem shortfalls and
// used skills for the tests to compare.
class SkillRunnerTest : public testing::SkillTest {
protected:
    SkillRunnerTest() {
        Hero().LifetimeLevel.Value(100);
        fund = &FundRunner::Construct();
        fund->NotEnoughGems
            .Subscribe([this](std::int32_t missing) { shortfalls.push_back(missing); })
            .AddTo(subscriptions);
        GameAnalytics::Instance()
            .SkillUsed.Subscribe([this](SkillsEnum skill) { used.push_back(skill); })
            .AddTo(subscriptions);
    }
    // The callbacks write into this fixture's vectors, so they are cut off while those still
    // exist.
    ~SkillRunnerTest() override { subscriptions.Dispose(); }

    static HeroState& Hero() { return HeroStateFactory::GetOrCreateHeroState(0); }

    FundRunner* fund = nullptr;
    std::vector<std::int32_t> shortfalls;
    std::vector<SkillsEnum> used;
    rx::CompositeDisposable subscriptions;
};

TEST_F(SkillRunnerTest, ANewRecordIsAvailableWithItsStockAsSoonAsItUnlocks) {
    // Level 4 is below the lowest requirement in the table, 5, and is set before the collection is
    // built so that its runners start locked.
    Hero().LifetimeLevel.Value(4);
    SkillCollectionRunner& skills = SkillCollectionRunner::Construct();
    std::vector<SkillsEnum> unlocked;
    skills.SkillUnlocked()
        .Subscribe([&](SkillsEnum skill) { unlocked.push_back(skill); })
        .AddTo(subscriptions);
    SkillRunner& autoMine = skills.GetOrCreateSkillRunner(SkillsEnum::AutoMine);
    EXPECT_TRUE(autoMine.Locked.Value());
    // A locked skill shows no stock; the initial amount appears only with the unlock below.
    EXPECT_EQ(autoMine.Amount.Value(), 0);
    EXPECT_FALSE(autoMine.Available.Value());

    // Level 12 passes the requirements 5 and 10 but not 15, so one change of level unlocks two
    // skills, reported in table order.
    Hero().LifetimeLevel.Value(12);  // unlocks AutoMine and TeamBoost
    EXPECT_EQ(unlocked, (std::vector<SkillsEnum>{SkillsEnum::AutoMine, SkillsEnum::TeamBoost}));
    EXPECT_FALSE(autoMine.Locked.Value());
    EXPECT_EQ(autoMine.Amount.Value(), SkillState::kInitialAmount);
    EXPECT_TRUE(autoMine.Available.Value());
    EXPECT_FALSE(autoMine.Cooldown.Value());
    EXPECT_EQ(autoMine.CooldownSeconds.Value(), 0);
    Hero().LifetimeLevel.Value(13);
    EXPECT_EQ(unlocked.size(), 2u);  // once per unlock
}

TEST_F(SkillRunnerTest, ItRunsOnGameTimeThenCoolsDownOnWallTimeIncludingTimeAway) {
    SkillRunner runner(SkillsEnum::AutoMine);
    ASSERT_TRUE(runner.Available.Value());
    runner.ActivateSkill();
    EXPECT_TRUE(runner.Active.Value());
    // The 30 seconds come from the AutoMine row, as does the cooldown of 600 checked further down.
    EXPECT_EQ(runner.SecondsLeft.Value(), 30);
    EXPECT_FALSE(runner.Cooldown.Value());
    EXPECT_FALSE(runner.Available.Value());
    EXPECT_EQ(used, std::vector<SkillsEnum>{SkillsEnum::AutoMine});
    EXPECT_EQ(runner.LifetimeUsed.Value(), 1);
    EXPECT_EQ(runner.Amount.Value(), SkillState::kInitialAmount);  // activation keeps the stock

    runner.ActivateSkill();  // already active: nothing
    EXPECT_EQ(runner.LifetimeUsed.Value(), 1);

    WallSeconds(3600);  // time away does not run the activity
    // The refresh is called by hand after the hour away, to show that even an explicit update
    // leaves a running activity alone.
    runner.UpdateCooldown();
    EXPECT_EQ(runner.SecondsLeft.Value(), 30);
    GameSeconds(29);
    EXPECT_EQ(runner.SecondsLeft.Value(), 1);
    EXPECT_TRUE(runner.Active.Value());
    GameSeconds(1);
    EXPECT_FALSE(runner.Active.Value());
    EXPECT_TRUE(runner.Cooldown.Value());
    // The hour that passed during the activity is not deducted, because the cooldown is measured
    // from the moment the activity ends.
    EXPECT_EQ(runner.CooldownSeconds.Value(), 600);  // the full cooldown from the end

    WallSeconds(250);  // closed: no game ticks at all
    // Without ticks nothing refreshes the value, so the test asks for it: 600 - 250 = 350.
    runner.UpdateCooldown();
    EXPECT_EQ(runner.CooldownSeconds.Value(), 350);
    WallSeconds(350);
    // This time a single game tick does the refresh, with no call to UpdateCooldown. The wall
    // clock has already covered the remaining 350 seconds.
    GameSeconds(1);
    EXPECT_EQ(runner.CooldownSeconds.Value(), 0);
    EXPECT_FALSE(runner.Cooldown.Value());
    EXPECT_TRUE(runner.Available.Value());
    EXPECT_EQ(used.size(), 1u);  // one record per activation
}

TEST_F(SkillRunnerTest, BuyingDuringTheCooldownPaysOnceAndClearsItOrReportsTheShortfall) {
    struct Case {
        std::int32_t gems;
        std::int32_t gemsAfter;
        int amountAfter;
        bool coolingAfter;
        std::vector<std::int32_t> shortfalls;
    };
    // The price is 10 gems. With 10 the purchase goes through and leaves 0; with 9 nothing is
    // taken, the stock stays as it was and the missing 1 is reported.
    const Case cases[] = {
        {10, 0, SkillState::kInitialAmount + 1, false, {}},
        {9, 9, SkillState::kInitialAmount, true, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        // The record outlives the runner of the previous case, so it is put back to a new one
        // before the next runner reads it.
        SkillStateFactory::GetOrCreateSkillState(SkillsEnum::AutoMine) = SkillState();
        shortfalls.clear();
        SkillRunner runner(SkillsEnum::AutoMine);
        runner.ActivateSkill();
        GameSeconds(30);
        ASSERT_TRUE(runner.Cooldown.Value());
        Data().Gems.Value(c.gems);
        runner.BuyMore(SkillsEnum::AutoMine);
        EXPECT_EQ(Data().Gems.Value(), c.gemsAfter);
        EXPECT_EQ(runner.Amount.Value(), c.amountAfter);
        EXPECT_EQ(runner.Cooldown.Value(), c.coolingAfter);
        EXPECT_EQ(shortfalls, c.shortfalls);
    }
}

TEST_F(SkillRunnerTest, TheStockIsOutOnlyForAnAvailableSkill) {
    SkillRunner runner(SkillsEnum::TeamBoost);
    SkillState& state = runner.State();
    state.Amount.Value(0);
    EXPECT_TRUE(runner.OutOfStock.Value());
    runner.ActivateSkill();  // the card offers it only while available; the rule does not test
    EXPECT_TRUE(runner.Active.Value());
    EXPECT_FALSE(runner.OutOfStock.Value());
    // Even a negative stock is not reported as out while the skill is active or cooling.
    state.Amount.Value(-1);
    GameSeconds(20);
    EXPECT_TRUE(runner.Cooldown.Value());
    EXPECT_FALSE(runner.OutOfStock.Value());
    // From -1 this gives 1, so the skill is both off its cooldown and in stock.
    runner.AddAmount(2);  // a rise clears the cooldown
    EXPECT_TRUE(runner.Available.Value());
    EXPECT_FALSE(runner.OutOfStock.Value());
}

TEST_F(SkillRunnerTest, BonusSecondsLengthenEverySkillButTntAndAMissingRowCannotRun) {
    auto sources = CumulativeBonusRunner::Sources::Origins();
    // TNT gets a boost on its damage, its own bonus kind, to show that this does not leak into its
    // duration of 1 second.
    for (BonusTypeEnum kind :
         {BonusTypeEnum::SkillAutoMineDuration, BonusTypeEnum::SkillTNTDamage}) {
        sources.gearBoosts[static_cast<int>(kind)] = rx::Observable<float>::Return(10.7f);
    }
    CumulativeBonusRunner::Construct().Combine(sources);
    SkillRunner tnt(SkillsEnum::TNT);
    EXPECT_EQ(tnt.MaxDuration.Value(), 1);
    SkillRunner autoMine(SkillsEnum::AutoMine);
    // The bonus is read back from the combined result and cut to whole seconds, so the test does
    // not depend on how the boost of 10.7 is combined with other sources.
    const int bonus = static_cast<int>(
        CumulativeBonusRunner::Current(BonusTypeEnum::SkillAutoMineDuration).ToDouble());
    EXPECT_GT(bonus, 0);
    EXPECT_EQ(autoMine.MaxDuration.Value(), 30 + bonus);
    autoMine.ActivateSkill();
    EXPECT_EQ(autoMine.SecondsLeft.Value(), 30 + bonus);

    // The new table holds only the AutoMine row, so building a runner for Goldfinger has no
    // durations to read and throws.
    Table("skills", "Name\tDurationSeconds\tCoolDownSeconds\tLevelReq\nAutoMine\t30\t600\t5\n");
    EXPECT_THROW(static_cast<void>(SkillRunner(SkillsEnum::Goldfinger)), std::runtime_error);
}

TEST_F(SkillRunnerTest, APrestigeClearsCooldownsAndEndsAnActivityIntoItsFullCooldown) {
    PrestigeRunner& prestige = PrestigeRunner::Construct();
    SkillRunner cooling(SkillsEnum::AutoMine);
    SkillRunner active(SkillsEnum::TeamBoost);
    cooling.ActivateSkill();
    GameSeconds(30);
    // Activated only after AutoMine's 30 seconds are over; started together, TeamBoost would have
    // used up its 20 seconds and be cooling too.
    active.ActivateSkill();
    ASSERT_TRUE(cooling.Cooldown.Value());
    ASSERT_TRUE(active.Active.Value());

    prestige.PrestigeTriggered.OnNext(PrestigeOrder::PrestigeStart);
    EXPECT_TRUE(cooling.Available.Value());
    EXPECT_FALSE(active.Active.Value());
    EXPECT_TRUE(active.Cooldown.Value());
    EXPECT_EQ(active.CooldownSeconds.Value(), 300);
    // The activity is ended and not paused: its elapsed time jumps to the idle mark, and the
    // cooldown starts at the row's full 300.
    EXPECT_EQ(active.State().ElapsedTime.Value(), SkillRunner::kIdleTicks);
    // Taken after the prestige, so the comparison covers only the five ticks that follow.
    const std::int64_t elapsed = cooling.State().ElapsedTime.Value();
    GameSeconds(5);  // an idle record does not advance
    EXPECT_EQ(cooling.State().ElapsedTime.Value(), elapsed);
}

// The skill's own finished ad clears its cooldown, a skipped or failed one offers the skill
// again, other placements do nothing.
using testing::SkillAdTest;

TEST_F(SkillAdTest, OnlyTheSkillsOwnAdOutcomeActsOnIt) {
    struct Case {
        AdPlacement placement;
        sdk::AdOutcome outcome;
        bool coolingAfter;
        int offersAfter;
    };
    // A finished ad clears the cooldown without an offer; a skipped or failed one keeps it and
    // makes one offer. The last row finishes an ad for another placement, which must change
    // neither.
    const Case cases[] = {
        {AdPlacement::TapBoost, sdk::AdOutcome::Finished, false, 0},
        {AdPlacement::TapBoost, sdk::AdOutcome::Skipped, true, 1},
        {AdPlacement::TapBoost, sdk::AdOutcome::Failed, true, 1},
        {AdPlacement::TeamBoost, sdk::AdOutcome::Finished, true, 0},
    };
    // This fixture does not raise the hero as SkillRunnerTest does, so the test unlocks the skills
    // itself.
    HeroStateFactory::GetOrCreateHeroState(0).LifetimeLevel.Value(100);  // all unlocked
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        SkillStateFactory::GetOrCreateSkillState(SkillsEnum::TapBoost) = SkillState();
        SkillRunner runner(SkillsEnum::TapBoost);
        int offers = 0;
        rx::Disposable offered = runner.InfoRequested().Subscribe([&](SkillsEnum) { ++offers; });
        runner.ActivateSkill();
        // TapBoost lasts 25 seconds, so this ends the activity and starts the cooldown that the ad
        // may clear.
        GameSeconds(25);
        ASSERT_TRUE(runner.Cooldown.Value());
        if (c.placement == AdPlacement::TapBoost) {
            mediation.SetAvailable(true);
            network.QueueOutcome(c.outcome);
            runner.WatchAd();  // through the skill's own call
            // The outcome arrives over the following frames, so the checks have to wait for a few
            // steps.
            for (int i = 0; i < 3; ++i) engine.Step();
        } else {
            Watch(c.placement, c.outcome);
        }
        EXPECT_EQ(runner.Cooldown.Value(), c.coolingAfter);
        EXPECT_EQ(offers, c.offersAfter);
        // The callback refers to this round's local counter, so it is removed before the counter
        // goes out of scope.
        offered.Dispose();
    }
}

}  // namespace
}  // namespace delve
