// The cross-promotion's open actions over a small "xpromo" table and scripted bridge: what is
// started, opened and reported for installed and missing apps, a failing platform call, the
// installed list, and the addresses that are refused.
#include "services/xpromo/XPromoPlugin.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/io/Log.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/sdk/system/AndroidBridgeLocal.h"
#include "platform/sdk/system/UrlOpenerLocal.h"
#include "services/xpromo/OpenableAddress.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

using Bridge = sdk::AndroidBridgeLocal;

// AA launches at a link, BB has a web page, CC has neither, DD's package is not a package name.
constexpr const char* kTable =
    "ID\tAppName\tiOSAppId\tPackageId\tLaunchUrl\tWebUrl\tAppsFlyerUrl\n"
    "AA\tApp A\t1\tcom.maker.a\thttps://a.test/open\t\thttps://track.test/a?pid=\n"
    "BB\tApp B\t2\tcom.maker.b\t\thttps://b.test\thttps://track.test/b?pid=\n"
    "CC\tApp C\t3\tcom.maker.c\t\t\thttps://track.test/c?pid=\n"
    "DD\tApp D\t4\tnot a package\t\t\thttps://track.test/d?pid=\n"
    "QM\tThis game\t5\ttest.product.app\t\t\thttps://track.test/q?pid=\n";

// Runs the plugin's static functions over a small table, with a scripted Android bridge and a
// recording URL opener as the current platform objects. A test installs packages or makes bridge
// calls fail, calls the plugin, and then compares three records: the activities started, the
// addresses opened and the actions reported. The plugin has no instance to replace, so the
// constructor swaps the global objects and the destructor puts them back.
class XPromoPluginTest : public testing::EconomyTest {
protected:
    XPromoPluginTest() {
        Table("xpromo", kTable);
        previousBridge = sdk::AndroidBridge::SetCurrent(&bridge);
        previousOpener = sdk::UrlOpener::SetCurrent(&urls);
        // Each action is kept as one text, its type and its target, so a test can compare type,
        // target and order in a single list.
        XPromoPlugin::XPromoActions()
            .Subscribe([this](const XPromoAction& a) { actions.push_back(a.actionType + " " + a.target); })
            .AddTo(subscriptions);
    }
    ~XPromoPluginTest() override {
        // The handler captures `this` and the action stream is reached through a static function,
        // so it must be unsubscribed before `actions` is destroyed.
        subscriptions.Dispose();
        sdk::AndroidBridge::SetCurrent(previousBridge);
        sdk::UrlOpener::SetCurrent(previousOpener);
    }
    // Dereferences the result of the lookup directly, so it may only be called with an id that is
    // in the table.
    static const XPromoConfig& App(const char* id) { return *XPromoPlugin::FindApp(id); }
    std::vector<std::string> Started() const {
        std::vector<std::string> started;
        for (const auto& intent : bridge.StartedActivities()) {
            // Package and data are joined without a separator because the expected intents carry
            // only one of the two: a main intent names the package, a view intent the link.
            started.push_back(intent.action + " " + intent.package + intent.data);
        }
        return started;
    }

    Bridge bridge;
    sdk::UrlOpenerLocal urls;
    sdk::AndroidBridge* previousBridge = nullptr;
    sdk::UrlOpener* previousOpener = nullptr;
    std::vector<std::string> actions;
    rx::CompositeDisposable subscriptions;
};

TEST_F(XPromoPluginTest, OpeningAnAppStartsItOrFallsBackToItsPage) {
    struct Case {
        const char* id;
        // Sets up the bridge for one case and runs after the bridge is cleared, so each case
        // starts with no package installed.
        std::function<void(Bridge&)> script;
        std::vector<std::string> started;
        std::vector<std::string> opened;
        std::vector<std::string> reported;
    };
    const std::string view = sdk::AndroidIntent::kActionView;
    const std::string main = sdk::AndroidIntent::kActionMain;
    // An installed app starts by its launch link if the row has one (AA), otherwise by its package
    // (BB). A missing app opens its web page without a report (BB), or, with no web page, the
    // tracking address with this game's package added after "pid=" (CC).
    const std::vector<Case> cases = {
        {"BB", [](Bridge& b) { b.InstallPackage("com.maker.b"); }, {main + " com.maker.b"}, {},
         {"OpenAppOnDevice BB"}},
        {"AA", [](Bridge& b) { b.InstallPackage("com.maker.a"); }, {view + " https://a.test/open"},
         {}, {"OpenAppOnDevice AA"}},
        {"BB", [](Bridge&) {}, {}, {"https://b.test"}, {}},
        {"CC", [](Bridge&) {}, {}, {"https://track.test/c?pid=test.product.app"},
         {"OpenAppInStoreAttributed CC"}},
        {"CC",
         [](Bridge& b) {
             b.InstallPackage("com.maker.c");
             // The start fails only after the attempt has been reported, so both the attempt and
             // the store page that follows appear in the list.
             b.FailCalls(Bridge::Call::StartActivity);
         },
         {}, {"https://track.test/c?pid=test.product.app"},
         {"OpenAppOnDevice CC", "OpenAppInStoreAttributed CC"}},
        {"CC",
         [](Bridge& b) {
             b.InstallPackage("com.maker.c");
             // Here the installed check itself fails and the app counts as missing, so no attempt
             // to open it is reported.
             b.FailCalls(Bridge::Call::GetLaunchIntent);
         },
         {}, {"https://track.test/c?pid=test.product.app"}, {"OpenAppInStoreAttributed CC"}},
        {"CC", [](Bridge& b) { b.InstallPackage("com.maker.c", false); }, {},
         {"https://track.test/c?pid=test.product.app"}, {"OpenAppInStoreAttributed CC"}},
    };
    for (const Case& c : cases) {
        // The third case relies on this: it needs BB to be missing, although the first case
        // installed it.
        bridge.Clear();
        urls.Clear();
        actions.clear();
        c.script(bridge);
        io::LogCapture log;
        XPromoPlugin::OpenAppOnDevice(App(c.id));
        EXPECT_EQ(Started(), c.started) << c.id;
        EXPECT_EQ(urls.Opened(), c.opened) << c.id;
        EXPECT_EQ(actions, c.reported) << c.id;
    }
}

TEST_F(XPromoPluginTest, AFailingPlatformCallIsLoggedAsAWarning) {
    bridge.InstallPackage("com.maker.c");
    bridge.FailCalls(Bridge::Call::GetLaunchIntent);
    io::LogCapture log;
    // CC is installed, so the false comes from the failing call, which is caught and answered as
    // "not installed".
    EXPECT_FALSE(XPromoPlugin::CheckForExternalApp(App("CC")));
    // The space at the end keeps this message apart from the one below, which goes on with
    // ".OpenAppOnDevice".
    EXPECT_TRUE(log.Contains("Exception hoover in XPromoPlugin "));
    // The first failure is taken back so that the installed check works again and only building
    // the view intent fails. AA is used because its launch link leads to that call.
    bridge.FailCalls(Bridge::Call::GetLaunchIntent, false);
    bridge.FailCalls(Bridge::Call::NewViewIntent);
    bridge.InstallPackage("com.maker.a");
    XPromoPlugin::OpenAppOnDevice(App("AA"));
    EXPECT_TRUE(log.Contains("Exception hoover in XPromoPlugin.OpenAppOnDevice"));
    // AA has no web page, so the fallback is its tracking address.
    EXPECT_EQ(urls.Opened(), std::vector<std::string>{"https://track.test/a?pid=test.product.app"});
}

TEST_F(XPromoPluginTest, InstalledAppsListsTheInstalledRowsInTableOrder) {
    EXPECT_EQ(XPromoPlugin::InstalledApps(), "");
    // Installed in the reverse of the table order, so "BB_CC_" can only come from walking the
    // table. Each id is followed by an underscore, the last one too.
    bridge.InstallPackage("com.maker.c");
    bridge.InstallPackage("com.maker.b");
    EXPECT_EQ(XPromoPlugin::InstalledApps(), "BB_CC_");
    // A name that is not a package name is never asked for.
    EXPECT_FALSE(XPromoPlugin::CheckForExternalApp(App("DD")));
    // The recorded queries show that the name was refused before the bridge was asked, not merely
    // answered with false.
    for (const std::string& asked : bridge.LaunchIntentQueries()) {
        EXPECT_NE(asked, "not a package");
    }
}

TEST_F(XPromoPluginTest, ReviewsAndPagesAreReportedAndOnlySafeAddressesOpen) {
    XPromoPlugin::OpenReview(App("QM"));
    XPromoPlugin::OpenURL("https://test.invalid/faq");
    XPromoPlugin::OpenURL("fb://page/2222");
    // The review page is built from the row's package, and the action reported for it is
    // "OpenAppInStore".
    EXPECT_EQ(urls.Opened(), (std::vector<std::string>{"market://details?id=test.product.app",
                                                       "https://test.invalid/faq",
                                                       "fb://page/2222"}));
    EXPECT_EQ(actions, (std::vector<std::string>{"OpenAppInStore QM",
                                                 "OpenURL https://test.invalid/faq",
                                                 "OpenURL fb://page/2222"}));
    // Both records are emptied so that the checks for "nothing opened" and "nothing reported"
    // cover the refused addresses alone.
    urls.Clear();
    actions.clear();
    io::LogCapture log;
    for (const char* refused : {"file:///data/secret", "intent://x#Intent;end",
                                "javascript:alert(1)", "http://plain.test"}) {
        XPromoPlugin::OpenURL(refused);
    }
    EXPECT_TRUE(urls.Opened().empty());
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(log.Contains("\"javascript\""));
    EXPECT_FALSE(log.Contains("alert")) << "only the scheme of an outside text is logged";
}

TEST(OpenableAddressTest, OnlyHttpsStorePagesOfPackagesAndSocialPagesOpen) {
    struct Case {
        const char* address;
        bool openable;
    };
    // An https address needs a host and may hold no space, and the scheme must be in lower case. A
    // store page must end with a valid package name, so an added "&x=1" is refused, and a social
    // page needs an id of digits only, at least one.
    for (const Case c : {Case{"https://a.test/x?y=1", true}, Case{"https://", false},
                         Case{"https:///path", false}, Case{"https://a.test/x y", false},
                         Case{"HTTPS://a.test", false}, Case{"http://a.test", false},
                         Case{"market://details?id=com.a.b", true},
                         Case{"market://details?id=com.a.b&x=1", false},
                         Case{"market://details?id=", false}, Case{"fb://page/123", true},
                         Case{"fb://page/12a", false}, Case{"fb://page/", false},
                         Case{"file:///etc/passwd", false}, Case{"intent://scan/#Intent;end", false},
                         Case{"javascript:alert(1)", false}, Case{"", false}}) {
        EXPECT_EQ(OpenableAddress::IsOpenable(c.address), c.openable) << c.address;
    }
}

TEST(OpenableAddressTest, PackageNamesHaveTheJavaForm) {
    struct Case {
        const char* name;
        bool valid;
    };
    // A name needs at least two parts joined by dots. No part may be empty or begin with a digit,
    // and inside a part digits and underscores are accepted but hyphens and spaces are not.
    for (const Case c : {Case{"com.maker.app", true}, Case{"a.b", true}, Case{"a_1.b2", true},
                         Case{"single", false}, Case{"com..app", false}, Case{".com.app", false},
                         Case{"com.app.", false}, Case{"com.1app", false}, Case{"com.a-b", false},
                         Case{"com.a b", false}, Case{"", false}}) {
        EXPECT_EQ(OpenableAddress::IsPackageName(c.name), c.valid) << c.name;
    }
    // The form is correct, two parts made of letters, so only the length of 302 characters can be
    // the reason for the refusal.
    EXPECT_FALSE(OpenableAddress::IsPackageName(std::string(300, 'a') + ".b"));
}

}  // namespace
}  // namespace delve
