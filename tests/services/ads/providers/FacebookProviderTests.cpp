/*
 * Checks the Audience Network provider's listener object, its loads and its show outcomes. Each
 * load makes a new video object tied by name to one listener that is shared by the providers and
 * lives outside the scenes. The client's answers arrive some frames later, so the tests step
 * frames between an action and its result. Readiness has to be set before the loading flag falls,
 * because whoever waits for the end of a load reads readiness at that moment.
 */
#include "services/ads/providers/FacebookProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "tests/services/ads/providers/ProviderTesting.h"

namespace delve {
namespace {

using sdk::AdShowScript;

class FacebookProviderTest : public testing::ProviderTest {
protected:
    FacebookProviderTest() {
        engine.Scenes().Register("Other", [](engine::Scene&) {});
        provider->Init();
    }
    // Three frames are enough for an answer without a delay to come back and reach the provider.
    void Load() {
        provider->TryToCache();
        Frames(3);
    }

    std::shared_ptr<FacebookProvider> provider = std::make_shared<FacebookProvider>("fan-1");
};

TEST_F(FacebookProviderTest, TheListenerIsMadeOnceAndKeptAcrossSceneLoads) {
    engine.Scenes().LoadScene("Other");
    Frames();
    // A second provider started after the scene change must find the listener already there
    // instead of adding another under the same name.
    FacebookProvider second("fan-2");
    second.Init();
    int listeners = 0;
    for (engine::GameObject* object : engine.Scenes().dontDestroyOnLoadScene().GetRootObjects())
        if (object->name() == FacebookProvider::kListenerName) ++listeners;
    EXPECT_EQ(listeners, 1);
    Load();
    ASSERT_FALSE(audience.Videos().empty());
    // The video object knows its listener by name, so an answer arrives only if an object of that
    // name is still there.
    EXPECT_EQ(sdk::AudienceNetworkClientLocal::ListenerOf(*audience.Videos().back()),
              FacebookProvider::kListenerName);
    EXPECT_TRUE(provider->AdsReady().Value()) << "a listener that outlived the load";
}

TEST_F(FacebookProviderTest, ALoadReplacesTheObjectAndSetsReadinessBeforeLoadingFalls) {
    audience.Script().SetZone("fan-1", {false, 0.0, 0.0});
    Load();
    EXPECT_FALSE(provider->AdsReady().Value());
    EXPECT_FALSE(provider->Loading().Value());
    // Taken before the second load, after which the last entry is the new object.
    const auto first = audience.Videos().back();
    // A fill that takes one second leaves time to see the loading flag up and the old object
    // disposed.
    audience.Script().SetZone("fan-1", {true, 1.0, 0.0});
    provider->TryToCache();
    EXPECT_TRUE(provider->Loading().Value());
    EXPECT_TRUE(sdk::AudienceNetworkClientLocal::IsDisposed(*first)) << "the previous object";
    std::vector<bool> readyWhenLoadingFell;
    // Records readiness at the instant loading falls. The single true expected below shows both
    // that the flag fell once and that readiness came first; the opposite order would record
    // false.
    held.push_back(provider->Loading().Subscribe([&](bool loading) {
        if (!loading) readyWhenLoadingFell.push_back(provider->AdsReady().Value());
    }));
    Seconds(1.5);
    EXPECT_EQ(readyWhenLoadingFell, (std::vector<bool>{true}));
}

TEST_F(FacebookProviderTest, OnlyAShowToItsRewardFinishesAnythingElseFails) {
    struct Case {
        AdShowScript script;
        V2PShowResult result;
    };
    // Unlike AdMob, a close without an earlier reward counts here as Failed, not Skipped.
    const Case cases[] = {
        {AdShowScript::RewardThenClose, V2PShowResult::Finished},
        {AdShowScript::CloseWithoutReward, V2PShowResult::Failed},
        {AdShowScript::RewardAfterClose, V2PShowResult::Failed},
        {AdShowScript::NotStarted, V2PShowResult::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.script));
        results.clear();
        Load();
        ASSERT_TRUE(provider->AdsReady().Value());
        audience.Script().QueueShow(c.script);
        Collect(provider->Show());
        // The second show fails at once, before the first has an outcome, so its Failed comes
        // first in the results and the scripted outcome second.
        Collect(provider->Show());  // while it plays: the provider holds no ad
        EXPECT_EQ(results, std::vector<V2PShowResult>{V2PShowResult::Failed});
        Frames(4);
        EXPECT_EQ(results, (std::vector<V2PShowResult>{V2PShowResult::Failed, c.result}));
        EXPECT_FALSE(provider->AdsReady().Value());
    }
}

TEST_F(FacebookProviderTest, AnAdActivityDestroyedWhileItPlaysIsAFailure) {
    Load();
    // The script gives no ending of its own, so the one result can come only from the event fired
    // by hand below.
    audience.Script().QueueShow(AdShowScript::NeverEnds);
    Collect(provider->Show());
    const auto shown = audience.Videos().back();
    sdk::AudienceNetworkClientLocal::Fire(
        *shown, sdk::AudienceNetworkClientLocal::Event::ActivityDestroyed);
    Frames(2);
    EXPECT_EQ(results, std::vector<V2PShowResult>{V2PShowResult::Failed});
}

}  // namespace
}  // namespace delve
