// Whether the social network's app is installed, as the Android bridge answers, and false when
// the question fails.
#include "online/social/FBAppStatus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/system/AndroidBridge.h"
#include "platform/sdk/system/AndroidBridgeLocal.h"

namespace delve {
namespace {

TEST(FBAppStatus, TheLaunchIntentDecidesAndAFailedQuestionMeansNotInstalled) {
    const std::vector<std::pair<std::optional<bool>, bool>> cases = {
        {true, true},
        {false, false},
        {std::nullopt, false},  // the bridge knows no such query: it throws
    };
    sdk::AndroidBridgeLocal bridge;
    sdk::AndroidBridge* previous = sdk::AndroidBridge::SetCurrent(&bridge);
    for (const auto& [answer, installed] : cases) {
        bridge.Clear();
        const std::string package(FBAppStatus::kPackage);
        const std::string query(FBAppStatus::kLaunchIntentQuery);
        if (answer) bridge.SetStaticBool(package, query, *answer);
        EXPECT_EQ(FBAppStatus::isFBAppInstalled(), installed);
        ASSERT_EQ(bridge.StaticCalls().size(), 1u);
        EXPECT_EQ(bridge.StaticCalls()[0].className, "com.facebook.katana");
        EXPECT_EQ(bridge.StaticCalls()[0].activity, sdk::AndroidBridgeLocal::kActivity);
    }
    sdk::AndroidBridge::SetCurrent(previous);
}

}  // namespace
}  // namespace delve
