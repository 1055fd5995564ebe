#pragma once
// Fixtures of the skill and timed-boost tests: a fresh economy with the five skill rows, game
// time pushed as MasterTicks (the wall clock stands still) and wall time moved on its own; and,
// for the ad-paid features, a scene with its loader, the ad runner and a mediation over a scripted
// ad network (ScriptedAds).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/clock/TickerService.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/rx/FrameLoop.h"
#include "services/ads/AdRunner.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/services/ads/ScriptedAds.h"

namespace delve::testing {

class SkillTest : public EconomyTest {
protected:
    static constexpr std::int64_t kSecond = 10'000'000;

    SkillTest() {
        Table("skills",
              "Name\tDurationSeconds\tCoolDownSeconds\tLevelReq\n"
              "AutoMine\t30\t600\t5\n"
              "TeamBoost\t20\t300\t10\n"
              "TapBoost\t25\t400\t15\n"
              "Goldfinger\t15\t500\t20\n"
              "TNT\t1\t120\t25\n");
    }

    // Game-clock time: MasterTicks of `step` ticks each.
    static void GameTicks(int count, std::int64_t step = kSecond) {
        for (int i = 0; i < count; ++i) TickerService::MasterTicks().OnNext(step);
    }
    static void GameSeconds(int seconds) { GameTicks(seconds); }
    // Wall-clock time without game time, as while the game is closed.
    void WallSeconds(double seconds) { engine.headlessClock()->Advance(seconds); }
};

class SkillAdTest : public SkillTest {
protected:
    SkillAdTest() {
        Economies::Instance().LoadTable("Ads/frequencies", "Placement\tDailyCap\tCooldown\n");
        SceneLoader::ResetProcessStateForTests();
        engine.Scenes().Register("Main", [](engine::Scene&) {});
        engine.Scenes().LoadScene("Main");
        engine.Step();
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
        AdRunner::Construct();
    }
    ~SkillAdTest() override {
        SingletonManager::ReleaseAll();
        SceneLoader::ResetProcessStateForTests();
    }

    // Scripts the network's next outcome for the placement and lets a few frames deliver it.
    void Watch(AdPlacement placement, sdk::AdOutcome outcome) {
        mediation.SetAvailable(true);
        network.QueueOutcome(outcome);
        AdRunner::Instance()->ShowAd(placement);
        for (int i = 0; i < 3; ++i) engine.Step();
    }

    ScriptedAds mediation;
    sdk::CorvaneClientLocal& network = mediation.network;
};

}  // namespace delve::testing
