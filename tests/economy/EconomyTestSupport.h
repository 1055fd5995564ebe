#pragma once
// A fresh economy for the rule tests: a headless engine, a new game in the player record, the
// built-in settings, no runners, no analytics events kept from earlier tests, and tables given by
// the test as text.

#include <gtest/gtest.h>

#include <string>

#include "core/lifetimes/SingletonManager.h"
#include "core/settings/GameSettings.h"
#include "core/settings/SettingDivisor.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/analytics/Analytics.h"
#include "platform/sdk/analytics/AnalyticsLocal.h"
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
        sdk::Analytics::SetCurrent(previousAnalytics);
        GameSettings::Instance() = GameSettings();
    }

    // Loads one table from its text (a header row, then rows; cells separated by tabs).
    static void Table(const std::string& key, const std::string& text) {
        Economies::Instance().LoadTable(key, text);
    }

    static PlayerData& Data() { return PlayerData::Instance(); }

    // First: the built-in settings read the product.
    engine::Engine engine;
    ScopedProduct product;
    sdk::AnalyticsLocal analytics;
    sdk::Analytics* previousAnalytics = nullptr;
};

}  // namespace delve::testing
