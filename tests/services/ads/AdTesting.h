#pragma once
// The fixture of the ad service tests: a headless engine whose frames deliver the outcomes, a
// scripted ad network installed in place of the built-in one, a fresh ad service whose save
// requests are recorded, a new game in the player record on a fixed server time, and the
// "Ads/frequencies" rows a test sets.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/io/Log.h"
#include "platform/rx/FrameLoop.h"
#include "platform/sdk/ads/CorvaneClientLocal.h"
#include "services/ads/AdService.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "tests/state/record/PlayerDataTesting.h"

namespace delve::testing {

class AdTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kSecond = 10'000'000;
    static constexpr std::int64_t kMinute = 60 * kSecond;

    AdTest() {
        AdService::DestroyInstanceForTests();
        m_previousClient = sdk::CorvaneClient::SetCurrent(&network);
        m_previousSave = AdService::SetSaveRequest(
            [this](const std::string& reason) { saves.push_back(reason); });
        NewGame::Fill(PlayerData::Instance(), environment.Now());
        SetFrequencies("");
    }
    ~AdTest() override {
        AdService::DestroyInstanceForTests();
        AdService::SetSaveRequest(m_previousSave);
        sdk::CorvaneClient::SetCurrent(m_previousClient);
        SetFrequencies("");
    }

    // The rows of "Ads/frequencies" under its header: "placement\tcap\tcooldown" lines.
    static void SetFrequencies(const std::string& rows) {
        Economies::Instance().LoadTable("Ads/frequencies",
                                        "Placement\tDailyCap\tCooldown\n" + rows);
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Step();
    }

    engine::Engine engine;
    FixedEnvironment environment;
    sdk::CorvaneClientLocal network{rx::FrameLoop::Main()};
    std::vector<std::string> saves;
    io::LogCapture log;

private:
    sdk::CorvaneClient* m_previousClient = nullptr;
    AdService::SaveRequest m_previousSave;
};

}  // namespace delve::testing
