/*
 * Drives the connectivity service by setting the reachability of the application and stepping an
 * engine through game time. The service samples that value once per second of game time and
 * publishes a bool, which the subscribed tests collect in seen. The service and the application
 * outlive a single test, so the fixture resets both.
 */
#include "state/time/ConnectivityService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/app/Application.h"
#include "platform/engine/Engine.h"

namespace delve {
namespace {

using app::Application;
using app::InternetReachability;

class ConnectivityServiceTest : public ::testing::Test {
protected:
    void SetUp() override { SetReachability(InternetReachability::ReachableViaLocalAreaNetwork); }
    // Runs while the engine member still exists, since members are destroyed only after TearDown.
    // Without the reset, the next test would find the service already started.
    void TearDown() override {
        ConnectivityService::ResetForTests();
        SetReachability(InternetReachability::ReachableViaLocalAreaNetwork);
    }
    static void SetReachability(InternetReachability value) {
        Application::Instance().SetReachability(value);
    }
    // Steps the engine to a game time, in frames of at most 0.1 s.
    void StepTo(double time) {
        // The last frame is cut to the remaining time so that it ends at the target. A time
        // already reached steps nothing.
        while (engine.frameTime().time < time) {
            engine.Step(std::min(0.1, time - engine.frameTime().time));
        }
    }

    engine::Engine engine;
    std::vector<bool> seen;
};

TEST_F(ConnectivityServiceTest, HasNoValueUntilTheFirstPollOneSecondAfterStartUp) {
    ConnectivityService::StartUp();
    // The callback captures the fixture, so each test disposes of its subscription before it ends.
    auto subscription = ConnectivityService::InternetConnectionAvailable().Subscribe(
        [this](bool online) { seen.push_back(online); });
    StepTo(0.9);
    // Having no value yet is distinct from being offline, which is a published false.
    EXPECT_FALSE(ConnectivityService::InternetConnectionAvailable().HasValue());
    EXPECT_TRUE(seen.empty());
    StepTo(1.0);
    EXPECT_EQ(seen, std::vector<bool>{true});
    subscription.Dispose();
}

TEST_F(ConnectivityServiceTest, CarrierDataCountsAsOnlineAndChangesArePublishedOnce) {
    ConnectivityService::StartUp();
    auto subscription = ConnectivityService::InternetConnectionAvailable().Subscribe(
        [this](bool online) { seen.push_back(online); });
    SetReachability(InternetReachability::ReachableViaCarrierDataNetwork);
    StepTo(1.0);
    SetReachability(InternetReachability::ReachableViaLocalAreaNetwork);  // still online
    StepTo(2.0);
    SetReachability(InternetReachability::NotReachable);
    StepTo(3.0);
    StepTo(4.0);
    // Four polls give two entries: the one at 2 s finds the same online state and the one at 4 s
    // is still offline.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(ConnectivityService::InternetConnectionAvailable().Value());
    subscription.Dispose();
}

TEST_F(ConnectivityServiceTest, FlappingBetweenTwoPollsGoesUnseen) {
    ConnectivityService::StartUp();
    StepTo(1.0);
    auto subscription = ConnectivityService::InternetConnectionAvailable().Subscribe(
        [this](bool online) { seen.push_back(online); });
    // Both changes, at 1.3 s and 1.6 s, fall between the polls at 1 s and 2 s.
    StepTo(1.3);
    SetReachability(InternetReachability::NotReachable);
    StepTo(1.6);
    SetReachability(InternetReachability::ReachableViaLocalAreaNetwork);
    StepTo(3.0);
    EXPECT_EQ(seen, std::vector<bool>{true});  // only the replayed current value
    subscription.Dispose();
}

TEST_F(ConnectivityServiceTest, StartsOnlyOnce) {
    ConnectivityService::StartUp();
    StepTo(0.5);
    ConnectivityService::StartUp();  // must not start a second poll half a second later
    SetReachability(InternetReachability::NotReachable);
    StepTo(1.0);
    EXPECT_FALSE(ConnectivityService::InternetConnectionAvailable().Value());
    auto subscription = ConnectivityService::InternetConnectionAvailable().Subscribe(
        [this](bool online) { seen.push_back(online); });
    SetReachability(InternetReachability::ReachableViaLocalAreaNetwork);
    StepTo(1.5);
    // A second poll begun at 0.5 s would have run at 1.5 s and added true already.
    EXPECT_EQ(seen, std::vector<bool>{false});
    StepTo(2.0);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(ConnectivityService::Inited());
    subscription.Dispose();
}

}  // namespace
}  // namespace delve
