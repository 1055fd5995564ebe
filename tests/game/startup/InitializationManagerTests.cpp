/*
 * Checks the start-up's decisions one at a time, by calling them directly instead of running the
 * whole sequence: comparing versions, choosing the graphics quality, holding the player at the
 * terms, the forced update or the Play services check, and clearing an old cache. Tables of cases
 * pin the boundaries, and a failing row is named in the output. The application, settings and
 * player record are shared by the whole process, so a test that changes them puts them back itself
 * or leaves that to its fixture or harness.
 */
#include "game/startup/InitializationManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/settings/GameSettings.h"
#include "game/startup/AcceptOurTermsService.h"
#include "game/startup/ForceUpdateService.h"
#include "game/startup/GooglePlayServicesChecker.h"
#include "game/startup/MainLoader.h"
#include "platform/app/Application.h"
#include "platform/io/Log.h"
#include "platform/sdk/system/AndroidBridge.h"
#include "platform/sdk/system/AndroidBridgeLocal.h"
#include "platform/sdk/system/NativeDialogs.h"
#include "platform/sdk/system/NativeDialogsLocal.h"
#include "services/QualitySettings.h"
#include "services/QualitySettingsRunner.h"
#include "state/record/PlayerData.h"
#include "state/tables/shop/GpuPerfData.h"
#include "tests/core/config/TestProduct.h"
#include "tests/game/startup/StartupHarness.h"

namespace delve {
namespace {

using app::GraphicsDeviceType;

struct VersionCase {
    const char* version;
    const char* minimum;
    std::optional<bool> lower;
};

TEST(InitializationManagerVersions, ComponentsCompareAsNumbersFromTheLeft) {
    const VersionCase cases[] = {
        {"1.5", "1.10", true},  // 5 < 10, not text order
        {"1.10", "1.5", false},
        {"1.2", "1.2.0", true},  // a missing component is lower than 0
        {"1.2.0", "1.2", false},
        {"1.2.0", "1.2.0", false},
        {"2.0", "1.99.99.99", false},
        {"0.9.9.9", "1.0", true},
        {"01.05", "1.5", false},  // leading zeros read as the number
        {"1", "1.0", std::nullopt},
        {"1.2.3.4.5", "1.0", std::nullopt},
        {"1.a", "1.0", std::nullopt},
        {"", "1.0", std::nullopt},
        {"1..2", "1.0", std::nullopt},
        {"-1.2", "1.0", std::nullopt},
        {"1.2 ", "1.0", std::nullopt},
        {"1.99999999999", "1.0", std::nullopt},
        {"1.0", "v1.0", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InitializationManager::IsVersionLower(c.version, c.minimum), c.lower)
            << c.version << " against " << c.minimum;
    }
}

TEST(InitializationManagerVersions, ABadVersionTextIsLoggedAndCountsAsSupported) {
    auto& app = app::Application::Instance();
    const std::string previous = app.Version();
    GameSettings& settings = GameSettings::Instance();
    const GameSettings kept = settings;
    io::LogCapture log;

    app.SetVersion("1.0.0");
    settings.MinimumSupportedVersionAndroid = "newest";
    // The comparison has no answer for "newest", and no answer counts as not too old, so a
    // mistyped minimum does not lock players out.
    EXPECT_FALSE(InitializationManager::IsTooOld());
    EXPECT_TRUE(log.Contains("not a dotted version number"));

    // Against version 1.0.0, the minimum 1.0.1 is higher in its last component. The minimum 1.0
    // lacks that component, which ranks below 0, so the app is not too old.
    settings.MinimumSupportedVersionAndroid = "1.0.1";
    EXPECT_TRUE(InitializationManager::IsTooOld());
    settings.MinimumSupportedVersionAndroid = "1.0";
    EXPECT_FALSE(InitializationManager::IsTooOld());

    settings = kept;
    app.SetVersion(previous);
}

// `memory` is in megabytes and `high` is the expected choice. Without a matching row, Vulkan and
// OpenGLCore get high quality at 1024 MB, while OpenGLES3 has to have more than 3000 MB: 3000
// gives low, 3001 gives high.
struct QualityCase {
    const char* name;
    GraphicsDeviceType type;
    int memory;
    bool high;
};

TEST(GraphicsQualityChoice, TheGpuTableDecidesElseTheInterfaceOrTheMemory) {
    const std::vector<GpuPerfData> table = {{"Mali-400 MP", GpuPerfEnum::Low},
                                            {"Adreno (TM) 640", GpuPerfEnum::High}};
    const QualityCase cases[] = {
        {"Mali-400 MP", GraphicsDeviceType::Vulkan, 4000, false},  // the row wins over all
        {"Adreno (TM) 640", GraphicsDeviceType::OpenGLES3, 512, true},
        {"mali-400 mp", GraphicsDeviceType::OpenGLES3, 1024, false},  // names match exactly
        {"Unknown", GraphicsDeviceType::OpenGLES3, 3000, false},
        {"Unknown", GraphicsDeviceType::OpenGLES3, 3001, true},
        {"Unknown", GraphicsDeviceType::Vulkan, 1024, true},
        {"Unknown", GraphicsDeviceType::OpenGLCore, 1024, true},
        {"Unknown", GraphicsDeviceType::Null, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MainLoader::ChoosesHighQuality(&table, c.name, c.type, c.memory), c.high)
            << c.name << ", " << c.memory << " MB";
    }
    // Having no table works like having no matching row: the memory rule still applies, and 3001
    // MB is enough even without a graphics interface.
    EXPECT_TRUE(MainLoader::ChoosesHighQuality(nullptr, "x", GraphicsDeviceType::Null, 3001));
}

TEST(GraphicsQualityChoice, IsMadeOncePerInstallAndStoredInThePreferences) {
    testing::StartupHarness h;
    auto& app = app::Application::Instance();
    app.SetGraphicsDeviceName("Unknown GPU");
    app.SetGraphicsDeviceKind(GraphicsDeviceType::OpenGLES3);
    app.SetSystemMemorySize(1024);
    // The name is in no table row and 1024 MB is under the memory limit for OpenGLES3, so the
    // first choice is low, stored as 0.
    MainLoader::ChooseGraphicsQuality();
    auto& prefs = app.PlayerPrefs();
    EXPECT_EQ(prefs.GetInt("InitialGraphicQuality", -1), 0);
    EXPECT_EQ(prefs.GetInt("GraphicQuality", -1), 0);
    EXPECT_EQ(QualitySettings::QualityLevel(), QualitySettings::kLowQuality);

    // A later start on a stronger device keeps the first choice.
    app.SetSystemMemorySize(8192);
    // Forgets the level held in memory, as a new process would. With 8192 MB a new choice would be
    // high, so a value of 0 afterwards can come from the stored preference alone.
    QualitySettings::ResetForTests();
    MainLoader::ChooseGraphicsQuality();
    EXPECT_EQ(prefs.GetInt("InitialGraphicQuality", -1), 0);

    // The choice survives in the preference file.
    app::Prefs reread(prefs.FilePath());
    EXPECT_EQ(reread.GetInt("InitialGraphicQuality", -1), 0);

    QualitySettingsRunner::SetInitialHighQuality();
    EXPECT_EQ(prefs.GetInt("InitialGraphicQuality", -1), 1);
    EXPECT_EQ(prefs.GetInt("GraphicQuality", -1), 1);
    EXPECT_EQ(QualitySettings::QualityLevel(), QualitySettings::kHighQuality);
    // The harness puts back the version, reachability and data path, but not the graphics device
    // or the memory size. The application object outlives this test, so these are set by hand.
    app.SetGraphicsDeviceName("Headless");
    app.SetGraphicsDeviceKind(GraphicsDeviceType::Null);
    app.SetSystemMemorySize(0);
}

// The dialogs over the scripted stand-ins.
class GateDialogTests : public ::testing::Test {
protected:
    // The accepted version is set to 0 so that the terms count as not yet accepted, whatever an
    // earlier test left in the shared record.
    GateDialogTests() {
        sdk::NativeDialogs::SetCurrent(&dialogs);
        sdk::AndroidBridge::SetCurrent(&bridge);
        m_kept = PlayerData::Instance().AcceptedVersion;
        PlayerData::Instance().AcceptedVersion = 0;
    }
    ~GateDialogTests() override {
        sdk::NativeDialogs::SetCurrent(nullptr);
        sdk::AndroidBridge::SetCurrent(nullptr);
        PlayerData::Instance().AcceptedVersion = m_kept;
    }

    testing::ScopedProduct product;
    sdk::NativeDialogsLocal dialogs;
    sdk::AndroidBridgeLocal bridge;
    std::int32_t m_kept = 0;
};

TEST_F(GateDialogTests, EachNoOpensTheTermsPageAndLeavesExactlyOneQuestionOpen) {
    const std::string terms = GameSettings::Instance().TermsOfServicePage;
    AcceptOurTermsService::ShowTOSAndPPPopup();
    ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
    EXPECT_EQ(dialogs.OpenDialogs()[0].kind, sdk::NativeDialogsLocal::Kind::Question);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(dialogs.RespondLatest(sdk::NativeDialogsLocal::Answer::No));
    }
    EXPECT_EQ(bridge.OpenedUris(), (std::vector<std::string>{terms, terms, terms}));
    EXPECT_EQ(dialogs.OpenDialogs().size(), 1u);
    // The first question and one new question after each of the three refusals make 1 + 3 = 4
    // shown, with the newest still open. The later yes opens no page, which is why the count of
    // opened addresses stays at three.
    EXPECT_EQ(dialogs.Dialogs().size(), 4u);
    EXPECT_TRUE(InitializationManager::HaventAcceptedYet());

    ASSERT_TRUE(dialogs.RespondLatest(sdk::NativeDialogsLocal::Answer::Yes));
    EXPECT_TRUE(dialogs.OpenDialogs().empty());
    EXPECT_EQ(PlayerData::Instance().AcceptedVersion,
              GameSettings::Instance().MinimumAcceptedVersion);
    EXPECT_FALSE(InitializationManager::HaventAcceptedYet());
    EXPECT_EQ(bridge.OpenedUris().size(), 3u);
}

TEST_F(GateDialogTests, TheForcedUpdateReopensAfterEveryCloseAndOpensTheStoreEachTime) {
    const std::string store = GameSettings::Instance().AndroidUpdateUrl;
    ForceUpdateService::ShowForceUpdateDialog();
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
        EXPECT_EQ(dialogs.OpenDialogs()[0].kind, sdk::NativeDialogsLocal::Kind::Message);
        ASSERT_TRUE(dialogs.RespondLatest(sdk::NativeDialogsLocal::Answer::Button));
    }
    EXPECT_EQ(bridge.OpenedUris(), (std::vector<std::string>{store, store}));
    EXPECT_EQ(dialogs.OpenDialogs().size(), 1u);
    // The first dialog and one more after each of the two closings: 1 + 2 = 3. Closing is no way
    // past this gate.
    EXPECT_EQ(dialogs.Dialogs().size(), 3u);
}

TEST_F(GateDialogTests, ThePlayServicesCheckAsksTheProductsPluginClass) {
    const std::string checker = ProductSettings::Instance().PlayServicesCheckerClass();
    // Makes sure the answers scripted below are set on the class the checker asks for, which comes
    // from the product settings and not from a fixed name.
    ASSERT_EQ(checker, "test.product.Check");
    bridge.SetStaticBool(checker, "checkPlayServices", false);
    EXPECT_FALSE(GooglePlayServicesChecker::UpToDate());
    bridge.SetStaticBool(checker, "checkPlayServices", true);
    EXPECT_TRUE(GooglePlayServicesChecker::UpToDate());
    ASSERT_FALSE(bridge.StaticCalls().empty());
    EXPECT_EQ(bridge.StaticCalls().back().activity, bridge.CurrentActivity());

    // Without the plug-in there is nothing to check: the game is not held back.
    bridge.ForgetStaticBool(checker, "checkPlayServices");
    EXPECT_TRUE(GooglePlayServicesChecker::UpToDate());
}

TEST(InitializationManagerCache, OnlyADataVersionOfTwoOrLessClearsTheCache) {
    testing::StartupHarness h;
    GameSettings& settings = GameSettings::Instance();
    // The entry is cached again in each round, since a round may have removed it. Counting the
    // files in the folder shows that the clearing reaches the disk and not just the memory. The
    // limit lies between 2, which clears, and 3, which keeps; zero and negative values clear too.
    // The harness puts the settings back afterwards.
    for (int version : {3, 4, 100}) {
        StringCache::Instance().Cache("gears", "cached");
        settings.DataVersion = version;
        EXPECT_FALSE(InitializationManager::ClearCacheIfOld()) << version;
        EXPECT_EQ(h.CacheFiles().size(), 1u) << version;
    }
    for (int version : {2, 0, -5}) {
        StringCache::Instance().Cache("gears", "cached");
        settings.DataVersion = version;
        EXPECT_TRUE(InitializationManager::ClearCacheIfOld()) << version;
        EXPECT_TRUE(h.CacheFiles().empty()) << version;
    }
}

}  // namespace
}  // namespace delve
