#pragma once
// A fresh economy for the rule tests: a headless engine, a new game in the player record, the
// built-in settings, no runners, no analytics events kept from earlier tests, and tables given by
// the test as text. A test that reads what the wallet reports starts the analytics layer.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/lifetimes/SingletonManager.h"
#include "core/settings/GameSettings.h"
#include "core/settings/SettingDivisor.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/analytics/Analytics.h"
#include "platform/sdk/analytics/AnalyticsLocal.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/IGameAnalyticsParameters.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "tests/core/config/TestProduct.h"

namespace delve::testing {

class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() {
        SingletonManager::ReleaseAll();
        // Every test starts from no tables, as it would in a process of its own.
        Economies::Instance().Clear();
        GameSettings::Instance() = GameSettings();
        SettingDivisor::ForgetWarnings();
        NewGame::Fill(PlayerData::Instance(), 0);
        previousAnalytics = sdk::Analytics::SetCurrent(&analytics);
    }
    ~EconomyTest() override {
        SingletonManager::ReleaseAll();
        if (GameAnalytics::Exists()) GameAnalytics::DestroyInstanceForTests();
        if (AnalyticsService::Exists()) AnalyticsService::DestroyInstanceForTests();
        sdk::Analytics::SetCurrent(previousAnalytics);
        GameSettings::Instance() = GameSettings();
    }

    // Loads one table from its text (a header row, then rows; cells separated by tabs).
    static void Table(const std::string& key, const std::string& text) {
        Economies::Instance().LoadTable(key, text);
    }

    static PlayerData& Data() { return PlayerData::Instance(); }

    // Starts the analytics layer, so the records pushed into it from now on reach `analytics` as
    // events with their own parameters only (the global ones have tests of their own), and
    // forgets what its start sent.
    void StartAnalytics() {
        AnalyticsService::Instance().SetGlobalParameters(&noGlobals);
        GameAnalytics::Instance().InitializeGameAnalytics();
        analytics.Clear();
    }

    // First: the built-in settings read the product.
    engine::Engine engine;
    ScopedProduct product;
    sdk::AnalyticsLocal analytics;
    sdk::Analytics* previousAnalytics = nullptr;

private:
    struct NoGlobalParameters final : IGameAnalyticsParameters {
        std::optional<std::string> AddFirebaseParameters(
            sdk::Analytics::Parameters&) const override {
            return std::nullopt;
        }
    };
    NoGlobalParameters noGlobals;
};

}  // namespace delve::testing
