/*
 * Isolates a notification test from global state. The constructor points the preferences at a
 * temporary folder, puts its own phone and random source in place of the current ones and drops
 * leftover service singletons. The destructor undoes this while the members still exist.
 */
#pragma once
// A fresh notification setup: the economy fixture, a stand-in for the phone's notifications,
// device preferences in a temporary folder, scripted random picks and new service singletons.

#include <gtest/gtest.h>

#include "economy/notifications/NotificationRunner.h"
#include "economy/notifications/NotificationService.h"
#include "platform/app/Application.h"
#include "platform/engine/random/RandomScripted.h"
#include "platform/sdk/system/LocalNotificationsLocal.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/support/TempFolder.h"

namespace delve::testing {

class NotificationTest : public EconomyTest {
protected:
    NotificationTest() {
        app::Application::Instance().SetPersistentDataPath(folder.Path().string());
        // SetCurrent hands back the object it replaces, which the destructor needs to restore it.
        previousNotifications = sdk::LocalNotifications::SetCurrent(&phone);
        previousRandom = engine::Random::SetCurrent(&random);
        NotificationRunner::DestroyInstanceForTests();
        NotificationService::DestroyInstanceForTests();
    }
    ~NotificationTest() override {
        // The singletons go first, while the phone and random source they may use are still
        // installed; the members themselves are destroyed after this body.
        NotificationRunner::DestroyInstanceForTests();
        NotificationService::DestroyInstanceForTests();
        engine::Random::SetCurrent(previousRandom);
        sdk::LocalNotifications::SetCurrent(previousNotifications);
        app::Application::Instance().SetPersistentDataPath("");
    }

    static app::Prefs& Prefs() { return app::Application::Instance().PlayerPrefs(); }
    std::int64_t Now() { return engine.headlessClock()->UtcNowTicks(); }

    TempFolder folder;
    sdk::LocalNotificationsLocal phone;
    engine::RandomScripted random;
    sdk::LocalNotifications* previousNotifications = nullptr;
    engine::Random* previousRandom = nullptr;
};

}  // namespace delve::testing
