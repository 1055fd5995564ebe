// The promoted app's rotation on the scene's loader: list order every XPromoDuration seconds, a
// press that steps at once, a bad duration, an empty list, and the buttons that follow it.
#include "services/xpromo/XPromoRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

class XPromoRunnerTest : public testing::EconomyTest {
protected:
    XPromoRunnerTest() {
        SceneLoader::ResetProcessStateForTests();
        engine.Scenes().Register("Main", [](engine::Scene&) {});
        engine.Scenes().LoadScene("Main");
        engine.Step();
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
        GameSettings::Instance().XPromotedApps = {"AA", "BB", "CC", "FB"};
    }
    ~XPromoRunnerTest() override {
        SingletonManager::ReleaseAll();
        SceneLoader::ResetProcessStateForTests();
    }
    // Plays whole seconds of frames.
    void Seconds(double seconds) {
        engine.StepFrames(static_cast<int>(seconds / engine::Engine::kHeadlessFrameSeconds + 0.5));
    }
};

TEST_F(XPromoRunnerTest, TheIdChangesEveryDurationInListOrderAndAPressStepsAtOnce) {
    XPromoRunner& runner = XPromoRunner::Construct();
    std::vector<std::string> seen;
    runner.ChangeApp.Skip(1).Subscribe([&seen](const std::string& id) { seen.push_back(id); })
        .AddTo(SceneLoader::Instance());
    EXPECT_EQ(runner.ChangeApp.Value(), "AA") << "the first id is current at once";
    Seconds(59);
    EXPECT_TRUE(seen.empty());
    Seconds(2);
    EXPECT_EQ(seen, std::vector<std::string>{"BB"});
    Seconds(120);
    EXPECT_EQ(seen, (std::vector<std::string>{"BB", "CC", "FB"}));
    Seconds(60);
    EXPECT_EQ(runner.ChangeApp.Value(), "AA") << "after the last id the first again";

    // A press steps once; the wait already under way is not restarted.
    Seconds(30);
    runner.SetNextApp();
    EXPECT_EQ(runner.ChangeApp.Value(), "BB");
    Seconds(31);
    EXPECT_EQ(runner.ChangeApp.Value(), "CC");

    // The duration is read anew before each wait.
    GameSettings::Instance().XPromoDuration = 10;
    Seconds(60);  // the wait under way still takes its 60 s
    EXPECT_EQ(runner.ChangeApp.Value(), "FB");
    Seconds(11);
    EXPECT_EQ(runner.ChangeApp.Value(), "AA");
}

TEST_F(XPromoRunnerTest, ADurationOfZeroOrLessIsTheDefaultAndAnEmptyListPromotesNothing) {
    GameSettings::Instance().XPromoDuration = 0;
    io::LogCapture log;
    XPromoRunner& runner = XPromoRunner::Construct();
    Seconds(1);
    EXPECT_EQ(runner.ChangeApp.Value(), "AA") << "no step every frame";
    Seconds(60);
    EXPECT_EQ(runner.ChangeApp.Value(), "BB");
    EXPECT_TRUE(log.Contains("XPromoDuration is 0"));
    SingletonManager::ReleaseAll();

    GameSettings::Instance().XPromotedApps.clear();
    XPromoRunner& empty = XPromoRunner::Construct();
    empty.SetNextApp();
    Seconds(61);
    EXPECT_EQ(empty.ChangeApp.Value(), "");
}

TEST_F(XPromoRunnerTest, AnObjectIsShownExactlyWhileItsIdIsPromoted) {
    XPromoRunner& runner = XPromoRunner::Construct();
    engine::GameObject& appButton = engine::GameObject::Create("AppButton");
    engine::GameObject& socialButton = engine::GameObject::Create("SocialButton");
    appButton.SetActive(false);  // followed even while inactive
    rx::Disposable a = XPromoRunner::ShowWhilePromoted(appButton, "AA");
    rx::Disposable b = XPromoRunner::ShowWhilePromoted(socialButton, "FB");
    EXPECT_TRUE(appButton.activeSelf());
    EXPECT_FALSE(socialButton.activeSelf());
    runner.SetNextApp();
    runner.SetNextApp();
    runner.SetNextApp();
    EXPECT_FALSE(appButton.activeSelf());
    EXPECT_TRUE(socialButton.activeSelf()) << "the social network's button while the id is FB";
    a.Dispose();
    b.Dispose();
}

}  // namespace
}  // namespace delve
