#include "platform/sdk/ads/AudienceNetworkClientLocal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "platform/rx/FrameLoop.h"
#include "tests/platform/sdk/ads/StandInTesting.h"

namespace delve::sdk {
namespace {

// The stand-in on a frame loop of its own (one second per frame), a listener object in the
// engine's scene, and objects whose callbacks note what they heard and on which thread.
class AudienceNetworkClientLocalTest : public testing::StandInTest {
protected:
    // Sets the callbacks before registering. Passing false for `registered` gives a video whose
    // loads fail for want of a listener.
    std::shared_ptr<AudienceNetworkRewardedVideo> Video(const std::string& placement,
                                                        bool registered = true) {
        auto video = client.CreateRewardedVideo(placement);
        video->SetRewardedVideoAdDidLoad([this] { Note("did load"); });
        video->SetRewardedVideoAdDidFailWithError(
            [this](const std::string& message) { Note("did fail: " + message); });
        video->SetRewardedVideoAdComplete([this] { Note("complete"); });
        video->SetRewardedVideoAdDidClose([this] { Note("did close"); });
        video->SetRewardedVideoAdActivityDestroyed([this] { Note("activity destroyed"); });
        if (registered) video->Register(listener);
        return video;
    }

    // The order of these members matters: the engine has to exist before the listener is created
    // in its scene, and the client, declared last, is destroyed first.
    engine::Engine engine;
    engine::GameObject& listener = engine::GameObject::Create("Listener");
    AudienceNetworkClientLocal client{loop};
};

TEST_F(AudienceNetworkClientLocalTest, ALoadIsAnsweredAfterItsLatencyOnTheLibrarysOwnThread) {
    client.Script().SetZone("f1", {true, 2.0, 0.0});
    // Even with no latency the refusal waits for the next frame instead of arriving inside LoadAd.
    client.Script().SetZone("f2", {false, 0.0, 0.0});
    auto f1 = Video("f1");
    auto f2 = Video("f2");
    auto unregistered = Video("f3", false);
    f1->LoadAd();
    f2->LoadAd();
    unregistered->LoadAd();
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    Frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"did fail: No fill",
                                               "did fail: No listener is registered"}));
    Frames();
    EXPECT_EQ(heard.back(), "did load");
    // The loop covers failures and the load alike, including the failure for the missing listener.
    for (std::thread::id id : threads) EXPECT_EQ(id, client.CallbackThreadId());
    EXPECT_NE(client.CallbackThreadId(), std::this_thread::get_id());
    // "f3" is absent: without a listener the load fails before the script is asked.
    EXPECT_EQ(client.Script().Requests(), (std::vector<std::string>{"f1", "f2"}));
    EXPECT_EQ(AudienceNetworkClientLocal::ListenerOf(*f1), "Listener");
    EXPECT_EQ(AudienceNetworkClientLocal::PlacementOf(*f1), "f1");
}

TEST_F(AudienceNetworkClientLocalTest, AShowAnswersWhetherItStartedAndItsScriptGivesTheCallbacks) {
    struct Case {
        AdShowScript script;
        bool started;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {AdShowScript::RewardThenClose, true, {"complete", "did close"}},
        {AdShowScript::CloseWithoutReward, true, {"did close"}},
        {AdShowScript::RewardAfterClose, true, {"did close", "complete"}},
        {AdShowScript::NotStarted, false, {}},
        {AdShowScript::NeverEnds, true, {}},
    };
    client.Script().SetShowSeconds(1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.script));
        auto video = Video("f1");
        EXPECT_FALSE(video->Show()) << "nothing is loaded yet";
        video->LoadAd();
        Frames();
        // Removes the "did load" note, so that the list holds just what the show brings.
        heard.clear();
        client.Script().QueueShow(c.script);
        EXPECT_EQ(video->Show(), c.started);
        if (c.started) {
            EXPECT_FALSE(video->Show()) << "one show per loaded ad";
        }
        // The show lasts one second; the further frames would reveal a surplus callback, or one
        // from an ad that should stay open.
        Frames(3);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(AudienceNetworkClientLocalTest, AnExpiredAdDoesNotStartAndADisposedObjectCallsNothing) {
    // With no latency the load is answered by frame 1, so its two seconds are over by frame 3.
    client.Script().SetZone("f1", {true, 0.0, 2.0});
    auto video = Video("f1");
    video->LoadAd();
    Frames(3);
    EXPECT_FALSE(video->Show()) << "expired";

    auto disposed = Video("f1");
    disposed->LoadAd();
    // Disposed while its load is still pending, so the answer due on the next frame has to be
    // dropped.
    disposed->Dispose();
    heard.clear();
    Frames(2);
    // A direct Fire on a disposed object is silent too, so the check does not depend on the frame
    // loop.
    AudienceNetworkClientLocal::Fire(*disposed, AudienceNetworkClientLocal::Event::DidClose);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(AudienceNetworkClientLocal::IsDisposed(*disposed));
    EXPECT_FALSE(disposed->Show());
}

TEST_F(AudienceNetworkClientLocalTest, AListenerThatIsGoneFailsTheLoad) {
    auto video = Video("f1");
    // The video registered while the listener existed. The load looks at the listener again, and
    // one that was destroyed counts the same as none registered.
    engine::Object::DestroyImmediate(listener);
    video->LoadAd();
    Frames();
    EXPECT_EQ(heard, std::vector<std::string>{"did fail: No listener is registered"});
}

TEST_F(AudienceNetworkClientLocalTest, FireRunsACallbackOnTheCallingThread) {
    auto video = Video("f1");
    std::thread worker([&] {
        AudienceNetworkClientLocal::Fire(*video, AudienceNetworkClientLocal::Event::DidLoad);
        AudienceNetworkClientLocal::Fire(*video,
                                         AudienceNetworkClientLocal::Event::ActivityDestroyed);
    });
    // The id has to be read before join, after which the thread object no longer has one.
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(heard, (std::vector<std::string>{"did load", "activity destroyed"}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>{workerId, workerId}));
    // This script lets the show start without any later callback, so the answer of Show is all
    // there is to check.
    client.Script().QueueShow(AdShowScript::NeverEnds);
    EXPECT_TRUE(video->Show()) << "Fire's load counts as loaded";
}

}  // namespace
}  // namespace delve::sdk
