#pragma once
// The fixture of the ad tests: a headless engine whose frames deliver the outcomes, a mediation
// over a scripted network (ScriptedAds) whose save requests are recorded, a new game in the
// player record on a fixed server time, and the "Ads/frequencies" rows a test sets.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/io/Log.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "tests/services/ads/ScriptedAds.h"
#include "tests/state/record/PlayerDataTesting.h"

namespace delve::testing {

class AdTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kSecond = 10'000'000;
    static constexpr std::int64_t kMinute = 60 * kSecond;

    AdTest() {
        NewGame::Fill(PlayerData::Instance(), environment.Now());
        SetFrequencies("");
        mediation.saves.clear();
    }
    ~AdTest() override { SetFrequencies(""); }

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
    ScriptedAds mediation;
    sdk::CorvaneClientLocal& network = mediation.network;
    std::vector<std::string>& saves = mediation.saves;
    io::LogCapture log;
};

}  // namespace delve::testing
