// Offline earnings: what the heroes earn while away, on the server clock only, and a popup that
// pays them once, plainly or doubled after a finished ad.
#include "world/progress/WelcomeBackRunner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "economy/heroes/HeroUnlockRunner.h"
#include "economy/prestige/PrestigeRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/app/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/rx/FrameLoop.h"
#include "platform/sdk/ads/CorvaneClientLocal.h"
#include "services/ads/AdRunner.h"
#include "services/ads/AdService.h"
#include "tests/economy/heroes/HeroTestSupport.h"
#include "tests/world/TimedFeatureTesting.h"
#include "tests/world/flyins/FlyInTesting.h"
#include "world/progress/TimedFeatureClock.h"

namespace delve {
namespace {

// Times here are integer ticks, ten million to the second, so the two hours used below are 7200 x
// 10,000,000 = 72,000,000,000 ticks. Passing plain seconds to GetWelcomeBackCoins would count as
// almost no time.
constexpr std::int64_t kSecond = 10'000'000;

// Heroes 0 and 1 unlocked at chunk 0, a biome whose blocks pay 5 coins, a clock the test moves
// and synchronises, and a scripted ad network.
class WelcomeBackTest : public testing::TimedFeatureTest<testing::HeroTest> {
protected:
    // The defaults hold the rate rules still: chunk 0 and no prestige mean the full rate, and 1000
    // hit points keep the team below the cap. The zero stamp marks a new record, so Start()
    // accrues nothing unless a test sets a stamp first. The ad row has no cooldown, which lets one
    // test show two ads in a row.
    WelcomeBackTest() {
        Table("Ads/frequencies", "Placement\tDailyCap\tCooldown\nDailyDouble\t5\t0\n");
        Biome("1000");
        Data().MainChunk.Value(0);
        Data().LifetimePrestiges.Value(0);
        Data().WelcomebackTimeStamp.Value(0);
        Data().WelcomebackCoins.Value(BigDouble::ZERO);
    }
    // Replaces the biome table by a single row, so the block reward stays 5 whatever the chunk. It
    // may be called after Start(): the next GetWelcomeBackCoins already uses the new hit points.
    static void Biome(const std::string& blockHp) {
        Table("biomes",
              "BiomeIndex\tChunk\tBlockHP\tBlockReward\tMiniBossHP\tMiniBossReward\tBossHP\t"
              "BossReward\n0\t0\t" +
                  blockHp + "\t5\t1\t1\t1\t1\n");
    }

    // The runners of the main scene that offline earnings meet, in the scene's order.
    WelcomeBackRunner& Start() {
        // The scene is loaded and stepped before objects are created in it. PostInit of the tested
        // runner comes last, when the ad, fund and prestige runners it reacts to exist. Tests that
        // depend on the stamp, the booster factor or an unsynchronised clock set these before
        // calling Start().
        engine.Scenes().LoadScene("Main");
        engine.Step();
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
        ads = &AdRunner::Construct();
        funds = &FundRunner::Construct();
        Scene();
        HeroUnlockRunner::Construct().PostInit();
        WelcomeBackRunner& runner = WelcomeBackRunner::Construct();
        prestige = &PrestigeRunner::Construct();
        runner.PostInit();
        return runner;
    }
    // An ad's outcome arrives some frames after ShowAd, not within the call; the ad tests below
    // allow three.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step();
    }
    // Moves the clock alone: no frame runs and the application hears nothing. The absence is
    // noticed through a pause and resume, or through a fresh Start().
    void Away(std::int64_t seconds) { now += seconds * kSecond; }
    // Payments wait in the fund runner until a flush, so the balance is read after forcing one.
    // The result is the whole balance, not the last payment; a second payment by mistake would
    // therefore show up in it.
    BigDouble Paid() {
        funds->Flush();
        return Data().Coins.Value();
    }

    // These are null until Start() fills them, so Paid() and the prestige test need it to have
    // run. After a ReleaseAll() they point at released runners until Start() is called again.
    AdRunner* ads = nullptr;
    FundRunner* funds = nullptr;
    PrestigeRunner* prestige = nullptr;
};

// With damage d and 1000 hit points the team breaks d / 1000 blocks a second. The expected
// products keep a fixed order of multiplication because EXPECT_EQ compares exactly, and another
// grouping could round differently.
TEST_F(WelcomeBackTest, TwoHoursAwayPayTheTeamsRateCappedAtOneBlockPerUnlockedHero) {
    WelcomeBackRunner& runner = Start();
    const BigDouble damage = team->GetTeamDamage(0);
    // Two heroes are unlocked, so the cap is two blocks a second. At 1 hit point the full rate
    // equals the damage itself; were that below 2, the soft block check further down would no
    // longer test the cap.
    ASSERT_GT(damage, BigDouble(2.0));  // strong enough to be capped on soft blocks
    const std::int64_t twoHours = 7200 * kSecond;
    // Hard blocks: the team's damage over the block's hit points, per second, times its reward.
    EXPECT_EQ(runner.GetWelcomeBackCoins(twoHours),
              BigDouble(5.0) * (BigDouble(7200.0) * (damage / BigDouble(1000.0))));
    Data().LifetimePrestiges.Value(1);  // after a prestige the heroes mine at half the rate
    EXPECT_EQ(runner.GetWelcomeBackCoins(twoHours),
              BigDouble(5.0) * (BigDouble(7200.0) * (damage / BigDouble(1000.0) * BigDouble(0.5))));
    // Soft blocks: two unlocked heroes break two blocks a second at most.
    Biome("1");
    // 7200 seconds x 2 blocks x 5 coins = 72,000. The prestige set above still counts, so this
    // also shows that the halved rate reaches the cap.
    EXPECT_DOUBLE_EQ(runner.GetWelcomeBackCoins(twoHours).ToDouble(), 72000.0);
    // Block hit points of 0 divide by nothing: the neutral 1, logged.
    Biome("0");
    // Opened after the table is replaced, so the message found comes from the calculation and not
    // from loading the row. The neutral 1 leaves the team's rate above the cap, hence the same
    // 72,000.
    io::LogCapture log;
    EXPECT_DOUBLE_EQ(runner.GetWelcomeBackCoins(twoHours).ToDouble(), 72000.0);
    EXPECT_TRUE(log.Contains("hit points"));
}

// Both chunks read the same single biome row and no prestige is recorded, so the chunk number is
// the one thing that changes. The boundary is exclusive: 70 still earns the full rate, 71 half of
// it.
TEST_F(WelcomeBackTest, TheHalfRateStartsAfterChunkSeventy) {
    WelcomeBackRunner& runner = Start();
    Data().MainChunk.Value(70);
    const BigDouble at70 = runner.GetWelcomeBackCoins(3600 * kSecond);
    Data().MainChunk.Value(71);
    EXPECT_DOUBLE_EQ((runner.GetWelcomeBackCoins(3600 * kSecond) * BigDouble(2.0)).ToDouble(),
                     at70.ToDouble());
}

// Two days, 172,800 seconds, is the longest absence that pays; three days and the largest integer
// give the same sum. Negative spans pay zero. The smallest integer is tried because its negation
// does not fit in 64 bits, so a calculation that flips the sign first would overflow.
TEST_F(WelcomeBackTest, AbsencesOutsideTheirRangeNeverPayMoreThanTheCap) {
    WelcomeBackRunner& runner = Start();
    const BigDouble twoDays = runner.GetWelcomeBackCoins(172'800 * kSecond);
    ASSERT_GT(twoDays, BigDouble::ZERO);
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(runner.GetWelcomeBackCoins(3 * 86'400 * kSecond), twoDays);
    EXPECT_EQ(runner.GetWelcomeBackCoins(max), twoDays);
    EXPECT_EQ(runner.GetWelcomeBackCoins(-3600 * kSecond), BigDouble::ZERO);
    EXPECT_EQ(runner.GetWelcomeBackCoins(min), BigDouble::ZERO);
}

// Accrual at start needs an absence of at least 90 seconds. A stamp in the future counts as a
// negative absence: it pays nothing and keeps its value, as does the stamp of an absence that is
// too short.
TEST_F(WelcomeBackTest, ReturnsAccrueOnTheSynchronisedClockFromTheStamp) {
    struct Case {
        const char* what;
        std::int64_t stamp;  // relative to now; 0 = a new record
        bool accrues;
    };
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const Case cases[] = {
        {"a new record", 0, false},
        {"89 s away", -89 * kSecond, false},
        {"90 s away", -90 * kSecond, true},
        {"a clock that went back an hour", 3600 * kSecond, false},
        {"three days away", -3 * 86'400 * kSecond, true},
    };
    // The previous case's runners go first, so the writes to the record below reach no live runner
    // and Start() meets the new stamp as a game start would.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SingletonManager::ReleaseAll();
        Data().WelcomebackCoins.Value(BigDouble::ZERO);
        // A stamp of 0 is passed on as it is, since adding it to now would turn a new record into
        // an absence of no length. The 89 second case becomes now - 890,000,000 ticks.
        Data().WelcomebackTimeStamp.Value(c.stamp == 0 ? 0 : now + c.stamp);
        WelcomeBackRunner& runner = Start();
        // Negating the relative stamp gives the length of the absence. For three days the function
        // itself cuts the span, so the expected sum is that of two days.
        const BigDouble expected =
            c.accrues ? runner.GetWelcomeBackCoins(-c.stamp) : BigDouble::ZERO;
        EXPECT_EQ(Data().WelcomebackCoins.Value(), expected);
        EXPECT_LE(Data().WelcomebackCoins.Value(), runner.GetWelcomeBackCoins(max));
        // The stamp moves to now in two cases: when coins accrued, so the same absence is not paid
        // twice, and for a new record, which gets its first stamp. Otherwise it must stay where it
        // was.
        EXPECT_EQ(Data().WelcomebackTimeStamp.Value(),
                  c.accrues || c.stamp == 0 ? now : now + c.stamp);
    }
}

TEST_F(WelcomeBackTest, AResumeWaitsForTheClockAndPendingCoinsAddUp) {
    // Set before Start(), so the hour since the stamp cannot be paid during construction and has
    // to wait for the first synchronisation.
    synced.Value(false);
    Data().WelcomebackTimeStamp.Value(now - 3600 * kSecond);
    WelcomeBackRunner& runner = Start();
    EXPECT_EQ(Data().WelcomebackCoins.Value(), BigDouble::ZERO) << "no trusted clock yet";
    EXPECT_FALSE(runner.WelcomeBackAvailable.Value());
    synced.Value(true);
    const BigDouble hour = runner.GetWelcomeBackCoins(3600 * kSecond);
    EXPECT_EQ(Data().WelcomebackCoins.Value(), hour);
    // The offer needs more than 100 coins. An hour pays 3600 x d / 1000 x 5 = 18 x d, so this
    // holds for a team damage d above about 5.6; weaker heroes in the test tables would break it.
    EXPECT_TRUE(runner.WelcomeBackAvailable.Value());

    app::Application& application = app::Application::Instance();
    // The order of these four steps matters. The hour passes while paused, and the clock is
    // unsynchronised before the resume, so the resume must remember the return and leave the
    // accrual to the next synchronisation. Meanwhile the offer closes although the first hour's
    // coins are still pending.
    application.NotifyPause(true);
    Away(3600);
    synced.Value(false);  // a return marks the clock unsynchronised
    application.NotifyPause(false);
    EXPECT_EQ(Data().WelcomebackCoins.Value(), hour);
    EXPECT_FALSE(runner.WelcomeBackAvailable.Value());
    synced.Value(true);
    EXPECT_EQ(Data().WelcomebackCoins.Value(), hour + hour) << "not collected: they add up";
    synced.Value(false);
    synced.Value(true);  // a later sync without a return accrues nothing more
    EXPECT_EQ(Data().WelcomebackCoins.Value(), hour + hour);
}

// The limit is exclusive: exactly 100 coins open nothing. The flag follows the pending coins at
// once, without a frame in between.
TEST_F(WelcomeBackTest, TheOfferOpensAboveOneHundredCoinsOnASynchronisedClock) {
    WelcomeBackRunner& runner = Start();
    Data().WelcomebackCoins.Value(BigDouble(100.0));
    EXPECT_FALSE(runner.WelcomeBackAvailable.Value());
    Data().WelcomebackCoins.Value(BigDouble(100.5));
    EXPECT_TRUE(runner.WelcomeBackAvailable.Value());
}

// The first call moves the pending coins to the wallet and clears them, so the second finds zero.
// It must also leave CollectedCoins alone, or the sum shown for the first collection would be
// overwritten by 0.
TEST_F(WelcomeBackTest, ACollectionPaysOnceAlsoOnADoubleTap) {
    WelcomeBackRunner& runner = Start();
    Data().WelcomebackCoins.Value(BigDouble(1000.0));
    runner.PerformWelcomeBack();
    runner.PerformWelcomeBack();
    EXPECT_EQ(Paid(), BigDouble(1000.0));
    EXPECT_EQ(runner.CollectedCoins.Value(), BigDouble(1000.0));
    EXPECT_EQ(Data().WelcomebackCoins.Value(), BigDouble::ZERO);
    EXPECT_FALSE(runner.WelcomeBackAvailable.Value());
}

// The registry's anchors have to be set before the collection, which sends the coins from
// WelcomeBackParent to CoinsTarget. The counter sees the coins in the air, so a count of ten also
// proves that the first has not landed when the last one starts.
TEST_F(WelcomeBackTest, ACollectionSendsTenCoinsFromTheOfferToTheCounterATenthOfASecondApart) {
    WelcomeBackRunner& runner = Start();
    engine::GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
    {
        io::LogCapture quiet;  // no sound registry here
        BindingManager::Construct();
    }
    testing::FlyInCounter counter(engine.Resources(), "CoinsTarget");
    BindingManager& r = *BindingManager::Instance();
    r.CoinsTarget = counter.target;
    r.WelcomeBackParent = engine::GameObject::Create("WelcomeBackParent")
                              .AddComponent<UIPopupManager>();
    Data().WelcomebackCoins.Value(BigDouble(1000.0));
    runner.PerformWelcomeBack();
    engine.Step();
    EXPECT_EQ(counter.Flying(), 1) << "the first at once";
    // At 60 frames a second, 6 frames are 0.1 s and bring the second coin; 48 more make 54 frames,
    // or 0.9 s, after the first, when the tenth starts.
    engine.StepFrames(6);
    EXPECT_EQ(counter.Flying(), 2);
    engine.StepFrames(48);
    EXPECT_EQ(counter.Flying(), 10) << "the tenth 0.9 s after the first";
    engine.StepFrames(120);
    EXPECT_EQ(counter.Flying(), 0) << "all arrived";
    runner.PerformWelcomeBack();  // nothing pending: nothing flies
    engine.StepFrames(60);
    EXPECT_EQ(counter.Flying(), 0);
    // The test that built the registry also releases it, so that later tests in the same process
    // do not find its anchors.
    BindingManager::Release();
}

// The factor is set before Start() and read back as the text "2X". The skipped ad comes first: it
// must leave the 1000 coins pending, so that the finished one has 1000 x 2 = 2000 to pay.
TEST_F(WelcomeBackTest, AFinishedDailyDoubleAdPaysTheFactorOnce) {
    Data().BoostersEffect[3].Value(2.0f);
    WelcomeBackRunner& runner = Start();
    EXPECT_EQ(runner.WelcomeBackMultiplier.Value(), "2X");
    mediation.SetAvailable(true);

    Data().WelcomebackCoins.Value(BigDouble(1000.0));
    network.QueueOutcome(sdk::AdOutcome::Skipped);
    ads->ShowAd(AdPlacement::DailyDouble);
    Frames(3);
    EXPECT_EQ(Data().WelcomebackCoins.Value(), BigDouble(1000.0)) << "skipped: still pending";

    network.QueueOutcome(sdk::AdOutcome::Finished);
    ads->ShowAd(AdPlacement::DailyDouble);
    Frames(3);
    EXPECT_EQ(Paid(), BigDouble(2000.0));
    EXPECT_EQ(runner.CollectedCoins.Value(), BigDouble(2000.0));
    EXPECT_EQ(Data().WelcomebackCoins.Value(), BigDouble::ZERO);
}

// The tap comes after ShowAd but before the frames that deliver the outcome. By then nothing is
// pending, so the finished ad doubles nothing and must not overwrite the collected sum of 1000.
TEST_F(WelcomeBackTest, ACollectDuringTheAdLeavesNothingForTheAdToPay) {
    WelcomeBackRunner& runner = Start();
    mediation.SetAvailable(true);
    Data().WelcomebackCoins.Value(BigDouble(1000.0));
    network.QueueOutcome(sdk::AdOutcome::Finished);
    ads->ShowAd(AdPlacement::DailyDouble);
    runner.PerformWelcomeBack();  // tapped while the ad plays
    Frames(3);
    EXPECT_EQ(Paid(), BigDouble(1000.0));
    EXPECT_EQ(runner.CollectedCoins.Value(), BigDouble(1000.0));
}

// A prestige is announced in phases. The pending coins survive PrestigeStart and are dropped at
// PrestigeInit, so code that reacts to the start phase still sees them.
TEST_F(WelcomeBackTest, APrestigeDropsThePendingCoins) {
    Start();
    Data().WelcomebackCoins.Value(BigDouble(5000.0));
    prestige->PrestigeTriggered.OnNext(PrestigeOrder::PrestigeStart);
    EXPECT_EQ(Data().WelcomebackCoins.Value(), BigDouble(5000.0));
    prestige->PrestigeTriggered.OnNext(PrestigeOrder::PrestigeInit);
    EXPECT_EQ(Data().WelcomebackCoins.Value(), BigDouble::ZERO);
}

}  // namespace
}  // namespace delve
