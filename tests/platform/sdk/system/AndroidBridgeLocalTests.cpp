/*
 * Exercises the scripted Android bridge alone and through the process-wide current pointer. A test
 * scripts a boolean answer under a class and a method name, calls it with the activity string and
 * reads the recorded calls back; a pair without an answer throws. The last test swaps the shared
 * pointer and has to hand it back, because later tests in the process see the same one.
 */
#include "platform/sdk/system/AndroidBridgeLocal.h"

#include <gtest/gtest.h>

namespace delve::sdk {
namespace {

TEST(AndroidBridgeLocal, StaticMethodsAnswerAsScriptedAndUnknownOnesRaise) {
    AndroidBridgeLocal bridge;
    const std::string activity = bridge.CurrentActivity();
    EXPECT_THROW(bridge.CallStaticBool("app.Check", "checkPlayServices", activity),
                 AndroidBridgeError);

    bridge.SetStaticBool("app.Check", "checkPlayServices", false);
    EXPECT_FALSE(bridge.CallStaticBool("app.Check", "checkPlayServices", activity));
    bridge.SetStaticBool("app.Check", "checkPlayServices", true);
    EXPECT_TRUE(bridge.CallStaticBool("app.Check", "checkPlayServices", activity));
    // Another method of the same class is still unknown.
    EXPECT_THROW(bridge.CallStaticBool("app.Check", "other", activity), AndroidBridgeError);

    bridge.ForgetStaticBool("app.Check", "checkPlayServices");
    EXPECT_THROW(bridge.CallStaticBool("app.Check", "checkPlayServices", activity),
                 AndroidBridgeError);

    // Calls that threw are recorded as well: one before scripting, two answered, one to "other"
    // and one after forgetting make five. Index 1 is the first answered call.
    ASSERT_EQ(bridge.StaticCalls().size(), 5u);
    EXPECT_EQ(bridge.StaticCalls()[1],
              (AndroidBridgeLocal::StaticCall{"app.Check", "checkPlayServices", activity}));
}

TEST(AndroidBridgeLocal, RecordsOpenedUrisAndDebugLogging) {
    AndroidBridgeLocal bridge;
    bridge.OpenUri("market://details?id=a");
    bridge.OpenUri("https://b.invalid/terms");
    bridge.SetDebugLogging(false);
    EXPECT_EQ(bridge.OpenedUris(),
              (std::vector<std::string>{"market://details?id=a", "https://b.invalid/terms"}));
    EXPECT_FALSE(bridge.DebugLogging());
    bridge.Clear();
    EXPECT_TRUE(bridge.OpenedUris().empty());
}

TEST(AndroidBridge, CurrentIsTheInstalledBridgeOrTheLocalOne) {
    AndroidBridge& builtIn = AndroidBridge::Current();
    AndroidBridgeLocal scripted;
    // Null stands for "nothing installed", so this also relies on earlier tests having uninstalled
    // their bridges.
    EXPECT_EQ(AndroidBridge::SetCurrent(&scripted), nullptr);
    EXPECT_EQ(&AndroidBridge::Current(), &scripted);
    // Has to happen before scripted goes out of scope, or the current bridge would be a dangling
    // pointer.
    EXPECT_EQ(AndroidBridge::SetCurrent(nullptr), &scripted);
    EXPECT_EQ(&AndroidBridge::Current(), &builtIn);
}

}  // namespace
}  // namespace delve::sdk
