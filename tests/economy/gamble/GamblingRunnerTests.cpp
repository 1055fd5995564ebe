// The fortune pod's rules on a small table and a scripted random source: wins and fails, paying to
// go on, the pot granted exactly once, the run ended on leaving, and the capsules that refuse to
// open while a reveal runs or after the run has ended.
#include "economy/gamble/GamblingRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/registries/GamblingBindingManager.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/heroes/HeroStateFactory.h"
#include "economy/skills/SkillStateFactory.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/rx/CompositeDisposable.h"
#include "services/analytics/AnalyticsService.h"
#include "state/record/SkillState.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/support/ScriptedRandom.h"

namespace delve {
namespace {

// Level 0 and 1 fail half the time, 2 is a jackpot, 3 (the last) always fails.
constexpr const char* kTable =
    "Level\tFailChance\tAddToGems\n"
    "0\t0.5\t10X1\n"
    "1\t0.5\t10X1\n"
    "2\t0\t20X1\n"
    "3\t1\t10X1\n";

class GamblingRunnerTest : public testing::EconomyTest {
protected:
    GamblingRunnerTest() {
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        Table("gambling", kTable);
        NewGame::Fill(Data(), 0);
        Data().LifetimeGamblings.Value(3);  // not the first run
        Data().Gems.Value(0);
        BuildRegistry();
        EconomyHelpers::Construct();
        FundRunner::Construct();
        subscriptions.Add(AnalyticsService::Instance().FortunePodsResult.Subscribe(
            [this](const FortunePodResult& r) { results.push_back(r); }));
    }
    ~GamblingRunnerTest() override {
        subscriptions.Dispose();
        SingletonManager::ReleaseAll();
        GamblingBindingManager::Release();
    }

    void BuildRegistry() {
        engine::GameObject& o = engine::GameObject::Create(GamblingBindingManager::kObjectName);
        auto& r = o.AddComponent<GamblingBindingManager>();
        r.CardButtons = o.AddChild("CardButtons");
        r.ButtonOne = r.CardButtons->AddChild("One").AddComponent<engine::Animator>();
        r.ButtonTwo = r.CardButtons->AddChild("Two").AddComponent<engine::Animator>();
        r.ButtonThree = r.CardButtons->AddChild("Three").AddComponent<engine::Animator>();
        r.ButtonFour = r.CardButtons->AddChild("Four").AddComponent<engine::Animator>();
        for (auto [field, name] :
             {std::pair{&r.ContinueButton, "Continue"}, std::pair{&r.ZeVerezStealPopup, "Steal"},
              std::pair{&r.NotEnoughGemsOverlay, "NotEnoughGems"},
              std::pair{&r.LastLevelReachedPopup, "LastLevel"}}) {
            *field = o.AddChild(name);
            (*field)->SetActive(false);
        }
        engine.Step();  // the registry runs, as in a started scene
        GamblingBindingManager::Construct();
        registry = &r;
    }

    GamblingRunner& Runner() {
        if (GamblingRunner* runner = GamblingRunner::Instance()) return *runner;
        GamblingRunner& runner = GamblingRunner::Construct();
        runner.PostInit();
        return runner;
    }

    // The draws of one opening with no fail on the level: a reward and its variation (the
    // smallest) for each capsule, then the fail roll u; the rest fall back to 0.
    void Opening(float u) { random.Then({0, 0, 0, 0, 0, 0, 0, 0, u}); }

    std::vector<int> States() {
        std::vector<int> states;
        for (int c = 0; c < GamblingRunner::kCards; ++c) states.push_back(Runner().CardState(c));
        return states;
    }

    testing::ScriptedRandom random;
    engine::RandomScope scope{random};
    GamblingBindingManager* registry = nullptr;
    std::vector<FortunePodResult> results;
    rx::CompositeDisposable subscriptions;
};

TEST_F(GamblingRunnerTest, AWonRunPaysItsPotOnceAndEndsTheRun) {
    GamblingRunner& runner = Runner();
    EXPECT_EQ(runner.CurrentGamblingLevel.Value(), 0) << "a new run starts at level 0";
    Opening(0.9f);
    runner.GambleForReward(2);
    EXPECT_EQ(States(), (std::vector<int>{-1, -1, 1, -1}));
    // One of the others hides the villain (the first other one for a draw of 0).
    EXPECT_EQ(runner.RewardCards.Value()[0].Type, RewardEnum::Invalid);
    EXPECT_EQ(runner.RewardCards.Value()[2].Type, RewardEnum::AddToGems);
    EXPECT_EQ(runner.Rewards.Value()[static_cast<int>(RewardEnum::AddToGems)], BigDouble(10.0));

    runner.ContinueToNextLevel();
    EXPECT_EQ(runner.CurrentGamblingLevel.Value(), 1);
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 0, 0}));
    runner.ContinueToNextLevel();
    EXPECT_EQ(runner.CurrentGamblingLevel.Value(), 1) << "a level not yet won is not skipped";
    engine.StepFrames(300);  // the reveal ends
    Opening(0.9f);
    runner.GambleForReward(0);

    const std::shared_ptr<GamblingState> played = Data().Gambling.Value();
    runner.ClaimRewards();
    EXPECT_EQ(Data().Gems.Value(), 20);
    // The run ended with the claim: a new record, counted and reported once.
    EXPECT_NE(Data().Gambling.Value(), played);
    EXPECT_EQ(Data().Gambling.Value()->CurrentGamblingLevel.Value(), -1);
    EXPECT_EQ(Data().LifetimeGamblings.Value(), 4);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].claimedRewards);
    EXPECT_EQ(results[0].level, 1);
    EXPECT_EQ(results[0].fails, 0);

    // A second claim, a capsule, and leaving afterwards change nothing more.
    runner.ClaimRewards();
    runner.GambleForReward(1);
    runner.EmptyGamblingState();
    EXPECT_EQ(Data().Gems.Value(), 20);
    EXPECT_EQ(Data().LifetimeGamblings.Value(), 4);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(runner.Rewards.Value()[static_cast<int>(RewardEnum::AddToGems)], BigDouble(20.0))
        << "the screen still shows what was claimed";
}

TEST_F(GamblingRunnerTest, AFailLocksTheCapsulesUntilPaidAndThePaidLevelCannotFailAgain) {
    Data().Gems.Value(30);
    GamblingRunner& runner = Runner();
    Opening(0.2f);
    runner.GambleForReward(1);
    EXPECT_EQ(States(), (std::vector<int>{-3, -2, -3, -3}));
    EXPECT_FALSE(runner.FailPaid.Value());
    EXPECT_EQ(runner.FailAmount.Value(), 1);
    EXPECT_TRUE(registry->ZeVerezStealPopup->activeSelf());
    EXPECT_EQ(registry->ButtonTwo->calls().back().name, "Capsule_OpenSlow");

    // Locked capsules do not open and an unpaid pot is not claimed.
    runner.GambleForReward(0);
    runner.ClaimRewards();
    EXPECT_EQ(States(), (std::vector<int>{-3, -2, -3, -3}));
    EXPECT_TRUE(results.empty());

    runner.PayForFail();
    runner.PayForFail();  // a double tap pays once
    EXPECT_EQ(Data().Gems.Value(), 5);
    EXPECT_EQ(runner.FailCost.Value(), 50);
    EXPECT_TRUE(runner.FailPaid.Value());
    EXPECT_FALSE(registry->ZeVerezStealPopup->activeSelf());
    EXPECT_EQ(States(), (std::vector<int>{0, -2, 0, 0}));

    // Three capsules are drawn (the fail card is not), and no fail roll is made.
    random.Then({0, 0, 0, 0, 0, 0});
    runner.GambleForReward(3);
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(States(), (std::vector<int>{-1, -2, -1, 1}));
    EXPECT_EQ(runner.RewardCards.Value()[0].Type, RewardEnum::AddToGems)
        << "no second villain card on a level that failed";
    runner.ClaimRewards();
    EXPECT_EQ(Data().Gems.Value(), 15);
}

TEST_F(GamblingRunnerTest, TooFewGemsShowTheOfferAndChangeNothing) {
    Data().Gems.Value(10);
    GamblingRunner& runner = Runner();
    std::vector<std::int32_t> shortfalls;
    subscriptions.Add(FundRunner::Instance()->NotEnoughGems.Subscribe(
        [&shortfalls](std::int32_t missing) { shortfalls.push_back(missing); }));
    Opening(0.2f);
    runner.GambleForReward(0);
    runner.PayForFail();
    EXPECT_EQ(shortfalls, (std::vector<std::int32_t>{15}));
    EXPECT_TRUE(registry->NotEnoughGemsOverlay->activeSelf());
    EXPECT_EQ(Data().Gems.Value(), 10);
    EXPECT_FALSE(runner.FailPaid.Value());
    EXPECT_EQ(runner.FailCost.Value(), 25);
}

TEST_F(GamblingRunnerTest, FailCostsDoubleWithinARunUpToTheirCeiling) {
    Table("gambling", "Level\tFailChance\tAddToKeys\n0\t1\t1X1\n20\t1\t1X1\n");
    Data().Gems.Value(100'000);
    GamblingRunner& runner = Runner();
    std::vector<int> paid;
    for (int level = 0; level < 9; ++level) {
        engine.StepFrames(300);
        runner.GambleForReward(0);  // every draw falls back to 0: always a fail at chance 1
        ASSERT_FALSE(runner.FailPaid.Value()) << "level " << level;
        const int before = Data().Gems.Value();
        runner.PayForFail();
        paid.push_back(before - Data().Gems.Value());
        runner.GambleForReward(1);
        runner.ContinueToNextLevel();
    }
    EXPECT_EQ(paid, (std::vector<int>{25, 50, 100, 200, 400, 800, 1000, 1000, 1000}));
    EXPECT_EQ(runner.FailAmount.Value(), 9);
}

struct ChanceCase {
    float chance;
    float u;
    bool fails;
};

class GamblingChanceTest : public GamblingRunnerTest,
                           public ::testing::WithParamInterface<ChanceCase> {};

// Both ends of the roll are drawn, so the ends of the chance must hold at both.
TEST_P(GamblingChanceTest, TheFailRollHonoursBothEndsOfTheChance) {
    const ChanceCase c = GetParam();
    Table("gambling", "Level\tFailChance\tAddToKeys\n0\t" + std::to_string(c.chance) + "\t1X1\n");
    GamblingRunner& runner = Runner();
    Opening(c.u);
    runner.GambleForReward(0);
    EXPECT_EQ(runner.CardState(0), c.fails ? GamblingRunner::kFail : GamblingRunner::kWon);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GamblingChanceTest,
    ::testing::Values(ChanceCase{0.0f, 0.0f, false}, ChanceCase{0.0f, 1.0f, false},
                      ChanceCase{1.0f, 0.0f, true}, ChanceCase{1.0f, 1.0f, true},
                      ChanceCase{0.5f, 0.5f, true}, ChanceCase{0.5f, 0.51f, false}));

TEST_F(GamblingRunnerTest, TheFirstRunWinsBelowLevelTenYetShowsTheVillainCard) {
    Data().LifetimeGamblings.Value(0);
    Table("gambling", "Level\tFailChance\tAddToKeys\n0\t1\t1X1\n");
    GamblingRunner& runner = Runner();
    random.Then({0, 0, 0, 0, 0, 0, 0, 0, 0, 0.99f});  // u = 0 fails; the villain goes last
    runner.GambleForReward(0);
    EXPECT_EQ(States(), (std::vector<int>{1, -1, -1, -1}));
    EXPECT_EQ(runner.RewardCards.Value()[3].Type, RewardEnum::Invalid);
    EXPECT_EQ(runner.RewardCards.Value()[1].Type, RewardEnum::AddToKeys);
}

struct VariationCase {
    float r;  // the fraction drawn for the variation
    double amount;
};

class GamblingVariationTest : public GamblingRunnerTest,
                              public ::testing::WithParamInterface<VariationCase> {};

TEST_P(GamblingVariationTest, ADrawnAmountVariesUpToHalfAgainAndIsCutToWhole) {
    Table("gambling", "Level\tFailChance\tAddToKeys\n0\t0\t10X1\n");
    GamblingRunner& runner = Runner();
    const float r = GetParam().r;
    random.Then({0, r, 0, r, 0, r, 0, r, 0});
    runner.GambleForReward(0);
    EXPECT_EQ(runner.RewardCards.Value()[0].Amount, BigDouble(GetParam().amount));
    EXPECT_EQ(runner.Rewards.Value()[static_cast<int>(RewardEnum::AddToKeys)],
              BigDouble(GetParam().amount));
}

INSTANTIATE_TEST_SUITE_P(Range, GamblingVariationTest,
                         ::testing::Values(VariationCase{0.0f, 10.0}, VariationCase{0.5f, 12.0},
                                           VariationCase{0.99f, 14.0}, VariationCase{1.0f, 15.0}));

// Berries need a companion and random skills an unlocked skill; until then the capsules hold the
// level's other rewards, so whatever a capsule shows is paid by the claim.
TEST_F(GamblingRunnerTest, CapsulesHoldOnlyRewardsTheClaimCanGrant) {
    Table("gambling",
          "Level\tFailChance\tAddToBerries\tAddToSkillRandomUnlocked\tAddToGems\n"
          "0\t0\t1X50\t1X50\t7X1\n");
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "with a companion and a skill" : "a new player");
        NewGame::Fill(Data(), 0);
        Data().LifetimeGamblings.Value(3);
        Data().Gems.Value(0);
        if (unlocked) {
            Data().LifetimeChunk.Value(1000);
            HeroStateFactory::GetOrCreateHeroState(0).LifetimeLevel.Value(40);
        }
        GamblingRunner& runner = Runner();
        random.Then({0, 0, 0, 0, 0, 0, 0, 0, 0.5f});  // the first reward of the list, if offered
        runner.GambleForReward(0);
        const RewardEnum expected = unlocked ? RewardEnum::AddToBerries : RewardEnum::AddToGems;
        for (int c = 1; c < GamblingRunner::kCards; ++c) {
            const RewardData& card = runner.RewardCards.Value()[static_cast<std::size_t>(c)];
            if (card.Type != RewardEnum::Invalid) {
                EXPECT_EQ(card.Type, expected) << "card " << c;
            }
        }
        ASSERT_EQ(runner.RewardCards.Value()[0].Type, expected);
        runner.ClaimRewards();
        if (!unlocked) {
            EXPECT_EQ(Data().Gems.Value(), 7);
        } else {
            int berries = 0;
            for (const auto& hero : Data().HeroStates) {
                if (hero) berries += hero->UnusedBerries.Value();
            }
            EXPECT_EQ(berries, 1);
        }
        SingletonManager::ReleaseAll();
        EconomyHelpers::Construct();
        FundRunner::Construct();
    }
}

TEST_F(GamblingRunnerTest, CapsulesStayShutWhileTheRevealRuns) {
    GamblingRunner& runner = Runner();
    Opening(0.9f);
    runner.GambleForReward(0);
    EXPECT_TRUE(runner.RevealRunning());
    runner.ContinueToNextLevel();
    Opening(0.9f);
    runner.GambleForReward(1);
    EXPECT_EQ(States(), (std::vector<int>{0, 0, 0, 0})) << "refused during the reveal";
    engine.StepFrames(150);  // 2.5 s: the other capsules are shown
    EXPECT_TRUE(runner.RevealRunning());
    engine.StepFrames(100);  // then 1.5 s more: the continue button
    EXPECT_FALSE(runner.RevealRunning());
    EXPECT_TRUE(registry->ContinueButton->activeSelf());
    runner.GambleForReward(1);
    EXPECT_EQ(runner.CardState(1), GamblingRunner::kWon);
}

// The game closed inside the scene: the saved run resumes at its level and the restore reopens
// what was opened, then offers to continue a won level.
TEST_F(GamblingRunnerTest, AResumedRunReopensItsCapsulesAndOffersToContinue) {
    GamblingState& saved = *Data().Gambling.Value();
    saved.CurrentGamblingLevel.Value(1);
    saved.ButtonOneState.Value(-1);
    saved.ButtonTwoState.Value(1);
    saved.ButtonThreeState.Value(-1);
    saved.ButtonFourState.Value(-1);
    GamblingRunner& runner = Runner();
    EXPECT_EQ(runner.CurrentGamblingLevel.Value(), 1);
    EXPECT_FALSE(runner.RevealRunning()) << "restoring is no new reveal";
    const auto last = [](const engine::Ref<engine::Animator>& a) {
        return a->calls().empty() ? std::string() : a->calls().back().name;
    };
    // The level start hides the capsules from 1 s to 3 s, so the reopening at 2.5 s waits 2 s.
    engine.StepFrames(160);
    EXPECT_EQ(last(registry->ButtonTwo), "") << "hidden at 2.5 s";
    engine.StepFrames(120);  // 4.5 s
    EXPECT_EQ(last(registry->ButtonTwo), "Capsule_OpenSlow");
    EXPECT_EQ(last(registry->ButtonOne), "");
    engine.StepFrames(150);  // 7 s
    EXPECT_EQ(last(registry->ButtonOne), "Capsule_OpenFast");
    EXPECT_EQ(last(registry->ButtonFour), "Capsule_OpenFast");
    EXPECT_FALSE(registry->ContinueButton->activeSelf());
    engine.StepFrames(90);  // 8.5 s
    EXPECT_TRUE(registry->ContinueButton->activeSelf());
    runner.ContinueToNextLevel();
    EXPECT_EQ(runner.CurrentGamblingLevel.Value(), 2);
}

TEST_F(GamblingRunnerTest, TheLastLevelOffersNoContinue) {
    Data().Gambling.Value()->CurrentGamblingLevel.Value(2);
    GamblingRunner& runner = Runner();
    EXPECT_EQ(runner.MaxGamblingLevel.Value(), 3);
    runner.GambleForReward(0);  // the jackpot level never fails
    runner.ContinueToNextLevel();
    ASSERT_EQ(runner.CurrentGamblingLevel.Value(), 3);
    engine.StepFrames(300);
    runner.GambleForReward(0);  // chance 1: u = 0 fails
    EXPECT_EQ(runner.CardState(0), GamblingRunner::kFail);
    Data().Gems.Value(25);
    runner.PayForFail();
    runner.GambleForReward(2);
    engine.StepFrames(300);
    EXPECT_TRUE(registry->LastLevelReachedPopup->activeSelf());
    EXPECT_FALSE(registry->ContinueButton->activeSelf());
    runner.ContinueToNextLevel();
    EXPECT_EQ(runner.CurrentGamblingLevel.Value(), 3);
}

// The next jackpot is level 5 at the start and moves on to the next level without fails once the
// run has passed it.
TEST_F(GamblingRunnerTest, TheNextJackpotFollowsTheRun) {
    Table("gambling",
          "Level\tFailChance\tAddToKeys\n0\t0.1\t1X1\n5\t0\t1X1\n6\t0.2\t1X1\n9\t0\t1X1\n"
          "10\t0.3\t1X1\n12\t0\t1X1\n");
    GamblingRunner& runner = Runner();
    EXPECT_EQ(runner.NextJackpotLevel.Value(), 5);
    EXPECT_FALSE(runner.IsJackpotLevel.Value());
    const struct {
        int level;
        int next;
        bool jackpot;
    } steps[] = {{5, 5, true}, {6, 9, false}, {9, 9, true}, {11, 12, false}, {12, 12, true}};
    for (const auto& step : steps) {
        runner.CurrentGamblingLevel.Value(step.level);
        EXPECT_EQ(runner.NextJackpotLevel.Value(), step.next) << "level " << step.level;
        EXPECT_EQ(runner.IsJackpotLevel.Value(), step.jackpot) << "level " << step.level;
        EXPECT_EQ(runner.LevelConfig().Level, step.level == 11 ? 10 : step.level);
    }
}

TEST_F(GamblingRunnerTest, LeavingWithoutAClaimLosesThePotAndCountsTheRunOnce) {
    Data().Gems.Value(0);
    GamblingRunner& runner = Runner();
    Opening(0.9f);
    runner.GambleForReward(0);
    runner.EmptyGamblingState();
    runner.EmptyGamblingState();
    runner.ClaimRewards();  // a claim racing the switch
    EXPECT_EQ(Data().Gems.Value(), 0);
    EXPECT_EQ(Data().LifetimeGamblings.Value(), 4);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].claimedRewards);
    EXPECT_EQ(Data().Gambling.Value()->CurrentGamblingLevel.Value(), -1);
    EXPECT_EQ(Data().Gambling.Value()->FailCost.Value(), 25);
}

TEST_F(GamblingRunnerTest, GivingUpEmptiesThePot) {
    GamblingRunner& runner = Runner();
    Opening(0.9f);
    runner.GambleForReward(0);
    runner.EmptyRewards();
    runner.ClaimRewards();
    EXPECT_EQ(Data().Gems.Value(), 0);
}

// Skills go only to the unlocked ones and berries to unlocked companions, unit by unit; a kind no
// action grants is skipped and the rest is still paid.
TEST_F(GamblingRunnerTest, AClaimSharesSkillsAndBerriesAmongWhatIsUnlocked) {
    io::LogCapture capture;
    Data().LifetimeChunk.Value(1000);  // every companion of the shipped table
    // The first two skills of the shipped table (levels 10 and 30).
    HeroStateFactory::GetOrCreateHeroState(0).LifetimeLevel.Value(40);
    GamblingRunner& runner = Runner();
    const int heroes = EconomyHelpers::Current().GetNumUnlockedHeroes(1000);
    ASSERT_GE(heroes, 3);
    const std::vector<RewardEnum> skills = EconomyHelpers::Current().GetUnlockedSkills();
    ASSERT_EQ(skills.size(), 2u);
    runner.AddReward({RewardEnum::Bottle, BigDouble(1.0)});
    runner.AddReward({RewardEnum::AddToSkillRandomUnlocked, BigDouble(6.0)});
    runner.AddReward({RewardEnum::AddToSpecificBerries, BigDouble(5.0)});
    runner.AddReward({RewardEnum::AddToKeys, BigDouble(3.0)});
    const int keys = Data().Keys.Value();
    const auto uses = [] {
        std::vector<int> amounts;
        for (const auto& skill : Data().SkillStates)
            amounts.push_back(skill ? skill->Amount.Value() : 0);
        amounts.resize(static_cast<std::size_t>(SkillsEnum::NumSkills), 0);
        return amounts;
    };
    SkillStateFactory::GetOrCreateSkillState(SkillsEnum::TNT);  // every record, with its stock
    const std::vector<int> before = uses();
    // Six skill units to the last unlocked skill, then five berries to the first companion.
    random.Then({0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0, 0, 0, 0, 0});
    runner.ClaimRewards();
    EXPECT_EQ(Data().Keys.Value(), keys + 3);
    const SkillsEnum lastSkill = [&] {
        switch (skills.back()) {
            case RewardEnum::AddToSkillAutoMine:
                return SkillsEnum::AutoMine;
            case RewardEnum::AddToSkillTeamBoost:
                return SkillsEnum::TeamBoost;
            case RewardEnum::AddToSkillTapBoost:
                return SkillsEnum::TapBoost;
            case RewardEnum::AddToSkillGoldfinger:
                return SkillsEnum::Goldfinger;
            default:
                return SkillsEnum::TNT;
        }
    }();
    std::vector<int> expected = before;
    expected[static_cast<std::size_t>(lastSkill)] += 6;
    EXPECT_EQ(uses(), expected);
    ASSERT_GT(Data().HeroStates.size(), 1u);
    EXPECT_EQ(Data().HeroStates[1]->UnusedBerries.Value(), 5);
    for (std::size_t h = 2; h < Data().HeroStates.size(); ++h) {
        if (Data().HeroStates[h]) {
            EXPECT_EQ(Data().HeroStates[h]->UnusedBerries.Value(), 0);
        }
    }
}

}  // namespace
}  // namespace delve
