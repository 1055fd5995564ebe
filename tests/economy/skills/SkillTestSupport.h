#pragma once
// Fixtures of the skill and timed-boost tests: a fresh economy with the five skill rows, game
// time pushed as MasterTicks (the wall clock stands still) and wall time moved on its own; and,
// for the ad-paid features, a scene with its loader, the ad runner and a scripted ad network.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/clock/TickerService.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/rx/FrameLoop.h"
#include "platform/sdk/ads/CorvaneClientLocal.h"
#include "services/ads/AdRunner.h"
#include "services/ads/AdService.h"
#include "tests/economy/EconomyTestSupport.h"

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
        AdService::DestroyInstanceForTests();
        m_previousClient = sdk::CorvaneClient::SetCurrent(&network);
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
        AdService::DestroyInstanceForTests();
        sdk::CorvaneClient::SetCurrent(m_previousClient);
        SceneLoader::ResetProcessStateForTests();
    }

    // Scripts the network's next outcome for the placement and lets a few frames deliver it.
    void Watch(AdPlacement placement, sdk::AdOutcome outcome) {
        network.SetAvailable(AdService::NetworkPlacement(placement), true);
        network.QueueOutcome(outcome);
        AdRunner::Instance()->ShowAd(placement);
        for (int i = 0; i < 3; ++i) engine.Step();
    }

    sdk::CorvaneClientLocal network{rx::FrameLoop::Main()};

private:
    sdk::CorvaneClient* m_previousClient = nullptr;
};

}  // namespace delve::testing
