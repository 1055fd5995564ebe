#pragma once
// The boss fight over a small economy: a biome whose mini boss has 100 hit points and pays 10
// coins and whose big boss has 1,000 and pays 50, the chunk hub (not started) whose block count
// the test moves, a boss fight whose save requests and analytics results are recorded, and the
// game clock's ticks sent by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/clock/TickerService.h"
#include "economy/balance/EconomyHelpers.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/rx/Disposable.h"
#include "services/analytics/GameAnalytics.h"
#include "tests/economy/EconomyTestSupport.h"
#include "world/boss/BossBattleRunner.h"
#include "world/boss/BossBlockController.h"
#include "world/chunks/ChunkRunner.h"
#include "world/progress/WorldRunner.h"

namespace delve::testing {

class BossTest : public EconomyTest {
protected:
    static constexpr std::int64_t kSecond = TickerService::kTicksPerSecond;

    BossTest() {
        m_previousSink = io::Log::SetSink(
            [this](io::LogLevel, std::string_view text) { log.emplace_back(text); });
        Table("biomes",
              "BiomeIndex\tChunk\tBlockHP\tBlockReward\tMiniBossHP\tMiniBossReward\tBossHP\t"
              "BossReward\n0\t0\t1\t1\t100\t10\t1000\t50\n1\t60\t1\t1\t200\t20\t2000\t100\n");
        m_analytics = GameAnalytics::Instance().BossBattleResult.Subscribe(
            [this](bool won) { analyticsResults.push_back(won); });
        Data().MainChunk.Value(14);
    }
    ~BossTest() override {
        m_analytics.Dispose();
        io::Log::SetSink(m_previousSink);
    }

    // The runners the boss fight reads, then the fight itself (and whatever `before` makes
    // between the two, in creation order).
    template <class Before>
    BossBattleRunner& StartFight(Before before) {
        EconomyHelpers::Construct();
        WorldRunner::Construct();
        chunks = &ChunkRunner::Construct();
        before();
        boss = &BossBattleRunner::Construct();
        boss->SetSaveRequest([this](const std::string& reason) { saves.push_back(reason); });
        return *boss;
    }
    BossBattleRunner& StartFight() {
        return StartFight([] {});
    }

    // A boss block placed first, as the generator does, then `others` ordinary blocks.
    BossBlockController& PlaceBoss(int others, bool animated = false) {
        engine::GameObject& object = engine::GameObject::Create("Boss");
        object.SetActive(false);
        if (animated) object.AddComponent<engine::Animator>();
        auto& block = object.AddComponent<BossBlockController>();
        object.SetActive(true);
        block.Init();
        chunks->AllBlockAmount.Value(chunks->AllBlockAmount.Value() + others);
        return block;
    }
    // The last ordinary block goes.
    void ClearOrdinaryBlocks() {
        chunks->AllBlockAmount.Value(chunks->BossBlock.Value() != nullptr ? 1 : 0);
    }
    static void Tick(int count = 1, std::int64_t ticks = kSecond) {
        for (int i = 0; i < count; ++i) TickerService::MasterTicks().OnNext(ticks);
    }
    [[nodiscard]] long Started(const std::string& sound) const {
        return std::count_if(log.begin(), log.end(), [&sound](const std::string& line) {
            return line.find("No EventListeners: " + sound) != std::string::npos;
        });
    }

    ChunkRunner* chunks = nullptr;
    BossBattleRunner* boss = nullptr;
    std::vector<std::string> saves;
    std::vector<bool> analyticsResults;
    std::vector<std::string> log;

private:
    io::Log::Sink m_previousSink;
    rx::Disposable m_analytics;
};

}  // namespace delve::testing
