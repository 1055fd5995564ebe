/*
 * Follows the AdColony provider from configuration through loading and showing to the end of an
 * ad. The fixture puts it in a scene with a loader, and the tests script the client's fills,
 * delays and show endings, then step frames and read the flags, the results, the time scale and
 * the sound. An ad on screen holds the game's time and sound, so several tests check the ways they
 * are given back: the ad's close, the app's return or the end of the scene. Requests made before
 * the configuration completes wait for it within their scene.
 */
#include "services/ads/providers/AdColonyProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/app/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "state/record/PlayerData.h"
#include "tests/services/ads/providers/ProviderTesting.h"

namespace delve {
namespace {

using sdk::AdShowScript;

// The provider in a scene with its loader, started as "Main" starts it, with its ads staying good
// for five seconds and on screen for two.
class AdColonyProviderTest : public testing::ProviderTest {
protected:
    // The loader's process-wide state is reset before the first scene is entered and again in the
    // destructor, so that no test starts from the scene history of another.
    AdColonyProviderTest() {
        SceneLoader::ResetProcessStateForTests();
        engine.Scenes().Register("Initialize", [](engine::Scene&) {});
        engine.Scenes().Register("Other", [](engine::Scene&) {});
        EnterScene("Initialize");
        adColony.Script().SetDefaultZone({true, 0.0, 5.0});
        adColony.Script().SetShowSeconds(2.0);
    }
    // Runs before the base fixture's destructor, so the singletons are released while the engine
    // and the network clients still exist. The application object is shared by the process, so its
    // pause is lifted here even if a test failed halfway.
    ~AdColonyProviderTest() override {
        SingletonManager::ReleaseAll();
        SceneLoader::ResetProcessStateForTests();
        app::Application::Instance().NotifyPause(false);
    }
    void EnterScene(const char* scene) {
        engine.Scenes().LoadScene(scene);
        // The step lets the scene change happen first, so that the loader object is created in the
        // new scene and not in the one being left.
        engine.Step();
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
    }
    AdColonyProvider& Started() {
        AdColonyProvider& provider = AdColonyProvider::Instance();
        provider.LateInitialize();
        Frames();
        return provider;
    }
    // Asks for an ad and lets the answer arrive.
    void Load(AdColonyProvider& provider) {
        provider.TryToCache();
        Frames(2);
    }
    float TimeScale() const { return engine.timeScale(); }
    // An ad on screen that never reports its close.
    AdColonyProvider& HeldByAnAdThatNeverCloses() {
        // Leaves the provider with its show open, the time scale at 0 and no result, which is
        // where the tests of the other two ways back begin.
        AdColonyProvider& provider = Started();
        Load(provider);
        adColony.Script().QueueShow(AdShowScript::NeverEnds);
        Collect(provider.Show());
        Frames();
        EXPECT_EQ(TimeScale(), 0.0f);
        EXPECT_TRUE(provider.HoldsTheGame());
        return provider;
    }
};

TEST_F(AdColonyProviderTest, ItIsConfiguredWithTheProductsIdsAndThePlayersId) {
    // Set before the start, because the configuration takes the player's id when it is made.
    PlayerData::Instance().PlayerId = "player-1";
    AdColonyProvider& provider = Started();
    EXPECT_TRUE(provider.Configured().Value());
    ASSERT_EQ(adColony.Configurations().size(), 1u);
    const auto& configuration = adColony.Configurations()[0];
    EXPECT_EQ(configuration.appId, "b");
    EXPECT_EQ(configuration.zoneIds, std::vector<std::string>{"c"});
    EXPECT_EQ(configuration.options.userId, "player-1");
    EXPECT_EQ(configuration.options.adOrientation, sdk::AdColonyOrientation::Portrait);
    provider.LateInitialize();  // every entry into "Main" configures again
    Frames();
    EXPECT_EQ(adColony.Configurations().size(), 2u);
}

TEST_F(AdColonyProviderTest, AShownAdStopsTheGameUntilItClosesAndFinishes) {
    AdColonyProvider& provider = Started();
    Load(provider);
    ASSERT_TRUE(provider.AdsReady().Value());
    Collect(provider.Show());
    EXPECT_FALSE(provider.AdsReady().Value()) << "cleared at the show";
    Frames();  // opened
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(audio::AudioListener::pause());
    EXPECT_TRUE(results.empty());
    // Seconds steps frames of a sixtieth, so the ad's two seconds run on although the time scale
    // is 0. After 1.0 it still plays; after 1.0 + 1.5 = 2.5 it has closed.
    Seconds(1.0);
    EXPECT_EQ(TimeScale(), 0.0f) << "still playing";
    Seconds(1.5);
    EXPECT_EQ(results, std::vector<V2PShowResult>{V2PShowResult::Finished});
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(audio::AudioListener::pause());
}

TEST_F(AdColonyProviderTest, AnExpiredAdIsGoneAndItsShowFails) {
    AdColonyProvider& provider = Started();
    Load(provider);
    ASSERT_TRUE(provider.AdsReady().Value());
    // Six seconds outlast the five for which the fixture's ads stay good.
    Seconds(6.0);
    EXPECT_FALSE(provider.AdsReady().Value());
    Collect(provider.Show());
    EXPECT_EQ(results, std::vector<V2PShowResult>{V2PShowResult::Failed});
    EXPECT_TRUE(adColony.Script().Shows().empty());
}

TEST_F(AdColonyProviderTest, WithoutACloseTheGameGetsItsTimeBackWhenTheAppReturns) {
    AdColonyProvider& provider = HeldByAnAdThatNeverCloses();
    // Only the return, not the pause, gives the time back: an ad may itself send the app to the
    // background, and the game must stay held meanwhile.
    app::Application::Instance().NotifyPause(true);
    EXPECT_EQ(TimeScale(), 0.0f) << "a pause changes nothing";
    app::Application::Instance().NotifyPause(false);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(audio::AudioListener::pause());
    EXPECT_FALSE(provider.HoldsTheGame());
    EXPECT_TRUE(results.empty()) << "the attempt itself has no outcome";
}

TEST_F(AdColonyProviderTest, WithoutACloseTheGameGetsItsTimeBackWhenTheSceneEnds) {
    AdColonyProvider& provider = HeldByAnAdThatNeverCloses();
    // Entering another scene ends the one in which the ad was shown, with no pause or return of
    // the app involved.
    EnterScene("Other");
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(audio::AudioListener::pause());
    EXPECT_FALSE(provider.HoldsTheGame());
}

TEST_F(AdColonyProviderTest, RequestsAskedBeforeTheConfigurationAreSentWhenItCompletesInTheScene) {
    // The slow configuration leaves a gap in which requests can be made but not sent.
    adColony.SetConfigureSeconds(5.0);
    // A wait of a scene that ended sends nothing.
    AdColonyProvider::Instance().LateInitialize();
    AdColonyProvider::Instance().TryToCache();
    // The scene changes before the five seconds are up. The configuration still completes, but the
    // request that waited in the old scene is dropped with it.
    EnterScene("Other");
    Seconds(6.0);
    EXPECT_TRUE(AdColonyProvider::Instance().Configured().Value());
    EXPECT_TRUE(adColony.Script().Requests().empty());

    AdColonyProvider::DestroyInstanceForTests();  // a provider not configured yet
    AdColonyProvider& provider = AdColonyProvider::Instance();
    provider.LateInitialize();
    provider.TryToCache();
    // Waiting requests are not merged: two asked before the configuration give two requests for
    // zone c when it completes.
    provider.TryToCache();
    Seconds(1.0);
    EXPECT_TRUE(adColony.Script().Requests().empty());
    // 1 + 5 = 6 seconds, past the configuration's five.
    Seconds(5.0);
    EXPECT_EQ(adColony.Script().Requests(), (std::vector<std::string>{"c", "c"}));
    provider.TryToCache();
    EXPECT_EQ(adColony.Script().Requests().size(), 3u) << "at once once configured";
}

}  // namespace
}  // namespace delve
