/*
 * Checks that the locale comes from the platform's Java class when the bridge has an answer, and
 * from the application's setting otherwise.
 */
#include "core/localisation/SysLocale.h"

#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/sdk/system/AndroidBridgeLocal.h"

namespace delve {
namespace {

class SysLocaleTest : public ::testing::Test {
protected:
    SysLocaleTest() {
        previousLocale = app::Application::Instance().SystemLocale();
        app::Application::Instance().SetSystemLocale("zh_TW");
        // The local bridge replaces the process-wide one; the previous pointer is kept so the
        // destructor can restore it before this bridge is destroyed.
        previousBridge = sdk::AndroidBridge::SetCurrent(&bridge);
    }
    ~SysLocaleTest() override {
        sdk::AndroidBridge::SetCurrent(previousBridge);
        app::Application::Instance().SetSystemLocale(previousLocale);
    }

    sdk::AndroidBridgeLocal bridge;
    sdk::AndroidBridge* previousBridge = nullptr;
    std::string previousLocale;
};

TEST_F(SysLocaleTest, ThePlatformLocaleWinsOverTheSystemOne) {
    // The scripted answer differs from the "zh_TW" set in the fixture, so the result shows which
    // source was used.
    bridge.SetStaticText("java.util.Locale", "getDefault", "zh_CN");
    EXPECT_EQ(SysLocale::getSystemLocale(), "zh_CN");
    ASSERT_EQ(bridge.StaticCalls().size(), 1u);
    EXPECT_EQ(bridge.StaticCalls()[0].className, "java.util.Locale");
    EXPECT_EQ(bridge.StaticCalls()[0].method, "getDefault");
}

TEST_F(SysLocaleTest, WithoutThePlatformClassTheSystemLocaleIsUsed) {
    EXPECT_EQ(SysLocale::getSystemLocale(), "zh_TW");
}

}  // namespace
}  // namespace delve
