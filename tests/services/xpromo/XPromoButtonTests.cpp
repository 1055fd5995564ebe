// The promotion buttons over a scripted bridge: what a press opens with the app installed or
// not, the rotation step after it, the check again after a resume (not at the pause), and an id
// without a row.
#include "services/xpromo/XPromoButton.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/app/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/sdk/system/AndroidBridgeLocal.h"
#include "platform/sdk/system/UrlOpenerLocal.h"
#include "services/xpromo/XPromoAppButton.h"
#include "services/xpromo/XPromoRunner.h"
#include "services/xpromo/XPromoStoreButton.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

constexpr const char* kTable =
    "ID\tAppName\tiOSAppId\tPackageId\tLaunchUrl\tWebUrl\tAppsFlyerUrl\n"
    "AA\tApp A\t1\tcom.maker.a\t\thttps://a.test\thttps://track.test/a?pid=\n";

class XPromoButtonTest : public testing::EconomyTest {
protected:
    XPromoButtonTest() {
        Table("xpromo", kTable);
        previousBridge = sdk::AndroidBridge::SetCurrent(&bridge);
        previousOpener = sdk::UrlOpener::SetCurrent(&urls);
        SceneLoader::ResetProcessStateForTests();
        engine.Scenes().Register("Main", [](engine::Scene&) {});
        engine.Scenes().LoadScene("Main");
        engine.Step();
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
        GameSettings::Instance().XPromotedApps = {"AA", "FB"};
        runner = &XPromoRunner::Construct();
    }
    ~XPromoButtonTest() override {
        SingletonManager::ReleaseAll();
        SceneLoader::ResetProcessStateForTests();
        sdk::AndroidBridge::SetCurrent(previousBridge);
        sdk::UrlOpener::SetCurrent(previousOpener);
    }
    // A button of `id` on an object of its own, installed as its template's walk does, then
    // started.
    template <class Button>
    Button& Make(const std::string& id) {
        engine::GameObject& object = engine::GameObject::Create("Button" + id);
        Button& button = object.AddComponent<Button>();
        button.m_xpromoApp = id;
        if constexpr (std::is_base_of_v<AlwaysStartBehaviour, Button>) button.AlwaysStart();
        engine.Step();
        return button;
    }

    sdk::AndroidBridgeLocal bridge;
    sdk::UrlOpenerLocal urls;
    sdk::AndroidBridge* previousBridge = nullptr;
    sdk::UrlOpener* previousOpener = nullptr;
    XPromoRunner* runner = nullptr;
};

TEST_F(XPromoButtonTest, APressStartsAnInstalledAppAndStepsTheRotationAndAResumeChecksAgain) {
    bridge.InstallPackage("com.maker.a");
    XPromoButton& button = Make<XPromoButton>("AA");
    EXPECT_TRUE(button.m_isInstalled);
    EXPECT_TRUE(button.gameObject().activeSelf()) << "AA is promoted";
    button.OnPress();
    ASSERT_EQ(bridge.StartedActivities().size(), 1u);
    EXPECT_EQ(bridge.StartedActivities()[0].package, "com.maker.a");
    EXPECT_EQ(runner->ChangeApp.Value(), "FB") << "a press steps the rotation";
    EXPECT_FALSE(button.gameObject().activeSelf());

    // Removed while paused: the pause itself checks nothing, the resume does.
    bridge.UninstallPackage("com.maker.a");
    app::Application::Instance().NotifyPause(true);
    EXPECT_TRUE(button.m_isInstalled);
    app::Application::Instance().NotifyPause(false);
    EXPECT_FALSE(button.m_isInstalled);
    button.OnPress();  // no popup holder: nothing shown, nothing opened, the rotation steps
    EXPECT_EQ(bridge.StartedActivities().size(), 1u);
    EXPECT_TRUE(urls.Opened().empty());
    EXPECT_EQ(runner->ChangeApp.Value(), "AA");
}

TEST_F(XPromoButtonTest, TheAppAndStoreButtonsOpenThePageOfAMissingAppAndAnUnknownIdDoesNothing) {
    XPromoAppButton& app = Make<XPromoAppButton>("AA");
    EXPECT_FALSE(app.m_isInstalled);
    app.OnPress();
    Make<XPromoStoreButton>("AA").OnPress();
    EXPECT_EQ(urls.Opened(), (std::vector<std::string>{"https://a.test", "https://a.test"}));
    XPromoButton& unknown = Make<XPromoButton>("ZZ");
    unknown.OnPress();
    EXPECT_EQ(urls.Opened().size(), 2u);
    EXPECT_EQ(runner->ChangeApp.Value(), "AA") << "a press for an id without a row does nothing";
}

}  // namespace
}  // namespace delve
