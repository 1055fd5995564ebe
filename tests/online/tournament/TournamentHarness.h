#pragma once
// A fresh main scene's tournament for its tests: the backend harness (headless engine on its
// manual clock, new game, empty data folder, loopback backend) with a simulated time server
// synced at once, the prize and trophy tables, four companions unlocked from the start, the
// economy helpers and the wallet, and the tournament's popup holders counting their shows.
// The clock starts on Thursday 2024-01-04 at 13:00 UTC.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/clock/TickerService.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/heroes/TrophyMultipliers.h"
#include "economy/wallet/FundRunner.h"
#include "online/tournament/LeaderboardRunner.h"
#include "online/tournament/TournamentRunner.h"
#include "online/tournament/TournamentSettings.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Prefab.h"
#include "state/tables/Economies.h"
#include "state/time/ServerTimeService.h"
#include "tests/online/backend/BackendHarness.h"
#include "tests/online/social/SocialHarness.h"
#include "tests/support/ScriptedRandom.h"

namespace delve::testing {

class TournamentHarness : public BackendHarness {
protected:
    static constexpr std::int64_t kSecond = 10'000'000;
    static constexpr std::int64_t kHour = 3600 * kSecond;
    static constexpr std::int64_t kDay = 24 * kHour;
    // 2024-01-01T00:00:00Z, a Monday.
    static constexpr std::int64_t kMonday = 638'396'640'000'000'000;
    static constexpr std::int64_t kWednesday = kMonday + 2 * kDay;
    static constexpr std::int64_t kThursday = kMonday + 3 * kDay;
    static constexpr std::int64_t kSaturday = kMonday + 5 * kDay;
    static constexpr std::int64_t kSunday = kMonday + 6 * kDay;

    TournamentHarness() {
        previousRandom = engine::Random::SetCurrent(&random);
        Economies::Instance().Clear();
        GameSettings::Instance() = GameSettings();
        TournamentSettings::ResetLogForTests();
        Economies::Instance().LoadTable(
            "tournaments",
            "Rank\tAddToGems\tAddToMedals\tAddToBerries\n1\t500\t100\t10\n3\t300\t75\t3\n"
            "100\t25\t8\t1\n");
        Economies::Instance().LoadTable(
            "tournamentTiers",
            "Tier\tBonus\tRequirement\nBronze\tTapDamageX2\t100\nSilver\tAllDamageX1.5\t300\n"
            "Gold\tAllCompanionDamageX2\t800\n");
        Economies::Instance().LoadTable(
            "heros",
            "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
            "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
            "0\tGroundMelee\t0\t5\t2\t1\t1\t1\n1\tGroundMelee\t0\t5\t2\t1\t1\t1\n"
            "2\tGroundMelee\t0\t5\t2\t1\t1\t1\n3\tGroundMelee\t0\t5\t2\t1\t1\t1\n");
        Clock().SetUtcNowTicks(kThursday + 13 * kHour);
        ServerTimeService::ResetForTests();
        ServerTimeService::SimulateTimeServer(true);
        ServerTimeService::StartUp();
        Advance(0.1);
        EconomyHelpers::Construct();
        FundRunner::Construct();
        BindingManager* registry = BindingManager::Instance();
        Holder(registry->TournamentUnlockedParent, "TournamentUnlockedParent", unlockedPopups);
        Holder(registry->TournamentRewardsClaimingParent, "TournamentRewardsClaimingParent",
               claimingPopups);
        Holder(registry->TournamentTrophyUnlockedParent, "TournamentTrophyUnlockedParent",
               trophyPopups);
    }
    ~TournamentHarness() override {
        engine.Scenes().DestroyAllObjects();
        ResetProcess();
        ServerTimeService::ResetForTests();
        Economies::Instance().Clear();
        GameSettings::Instance() = GameSettings();
        TrophyMultipliers::Instance().Reset();
        engine::Random::SetCurrent(previousRandom);
    }

    engine::ManualClock& Clock() { return *engine.headlessClock(); }
    void At(std::int64_t ticks) { Clock().SetUtcNowTicks(ticks); }
    static std::int64_t Now() { return ServerTimeService::NowTicks(); }

    // The runners as "Main" makes them, and the scene start.
    TournamentRunner& Start() {
        LeaderboardRunner::Construct();
        TournamentRunner& runner = TournamentRunner::Construct();
        runner.PostInit();
        return runner;
    }
    // The scene ends; the next one builds anew from the record.
    static void End() {
        if (TournamentRunner* runner = TournamentRunner::Instance()) runner->Release();
        if (LeaderboardRunner* leaderboards = LeaderboardRunner::Instance()) leaderboards->Release();
    }
    // One slow and one fast tick of the main scene's tickers.
    static void Tick() {
        TickerService::MasterTicksSlow().OnNext(kSecond);
        TickerService::MasterTicks().OnNext(kSecond / 10);
    }
    // Logs in by device id.
    void LogIn() {
        Record().LifetimePrestiges.Value(1);
        StartMain();
        ASSERT_TRUE(StepUntil([] { return Service().LoggedOnPlayerId.Value().has_value(); }));
        ASSERT_TRUE(Settle());
    }
    // Game time in steps of `step` seconds, the network served between them.
    void Run(double seconds, double step = 0.25) {
        const double end = engine.frameTime().time + seconds;
        while (engine.frameTime().time < end - 1e-9) {
            io::MainThreadQueue::Instance().WaitForWork(std::chrono::milliseconds(1));
            engine.Step(step);
        }
    }

    const std::string anchor = std::string(GameSettings::TournamentDummy);
    ScriptedRandom random;
    engine::Random* previousRandom = nullptr;
    int unlockedPopups = 0;
    int claimingPopups = 0;
    int trophyPopups = 0;

private:
    void Holder(engine::Ref<UIPopupManager>& anchorRef, const char* name, int& shows) {
        UIPopupManager& holder = engine::GameObject::Create(name).AddComponent<UIPopupManager>();
        int* counter = &shows;
        holder.m_popupTemplate =
            engine::Prefab(std::string(name) + "Popup", [counter](engine::GameObject& root) {
                root.AddComponent<ShowCounter>().shows = counter;
            });
        anchorRef = &holder;
    }
};

}  // namespace delve::testing
