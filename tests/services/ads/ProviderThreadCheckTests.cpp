// The networks that call back on threads of their own, driven from a worker thread: nothing of a
// provider changes until the main thread drains its queue, and then every change happens inside
// that drain, on the main thread.
#include "services/ads/ProviderThreadCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/MainThreadQueue.h"
#include "services/ads/providers/AdMobZoneProvider.h"
#include "services/ads/providers/FacebookProvider.h"
#include "tests/services/ads/providers/ProviderTesting.h"

namespace delve {
namespace {

using AdMobEvent = sdk::AdMobClientLocal::Event;
using AudienceEvent = sdk::AudienceNetworkClientLocal::Event;

// Watches the ready and loading flags of an AdMob and a Facebook provider and notes, for each
// change, which thread made it and whether the queue was draining. A request is already in flight
// for both when a test body starts.
class ProviderThreadTest : public testing::ProviderTest {
protected:
    ProviderThreadTest() {
        admobProvider->Init();
        facebookProvider->Init();
        for (const auto& [name, flag] :
             {std::pair{"AdMob ready", admobProvider->AdsReady()},
              std::pair{"AdMob loading", admobProvider->Loading()},
              std::pair{"Facebook ready", facebookProvider->AdsReady()},
              std::pair{"Facebook loading", facebookProvider->Loading()}}) {
            // Skip(1) drops the value a flag replays on subscription, leaving real changes. The
            // name is copied into the callback, because the list it comes from is gone once the
            // loop ends.
            held.push_back(flag.Skip(1).Subscribe([this, name = std::string(name)](bool) {
                changes.push_back({name, io::MainThreadQueue::IsMainThread(),
                                   io::MainThreadQueue::Instance().Draining()});
            }));
        }
        // The game's own requests, made on the main thread.
        admobProvider->RequestRewardedAd("unit");
        facebookProvider->RequestNewAd();
        // The requests above were made outside a drain, so changes they caused would fail the
        // draining checks in the tests.
        changes.clear();
    }
    // Runs `drive` on a thread of the test's own and waits for it.
    static void FromWorker(const std::function<void()>& drive) {
        std::thread worker(drive);
        // Joining before returning means the worker has finished when a test goes on, so the test
        // reads its state without a lock.
        worker.join();
    }
    sdk::AdMobRewardedAd& AdMobAd() { return *admob.Ads().back(); }
    sdk::AudienceNetworkRewardedVideo& Video() { return *audience.Videos().back(); }

    struct Change {
        std::string what;
        bool mainThread;
        bool draining;
    };
    std::shared_ptr<AdMobZoneProvider> admobProvider = std::make_shared<AdMobZoneProvider>();
    std::shared_ptr<FacebookProvider> facebookProvider =
        std::make_shared<FacebookProvider>("fan-1");
    std::vector<Change> changes;
};

TEST_F(ProviderThreadTest, LoadsAndShowsReportedFromAWorkerChangeNothingBeforeTheMainThreadDrains) {
    // The counter is shared by the whole process, so tests compare it with its value at their
    // start and not with zero.
    const std::uint64_t offBefore = ProviderThreadCheck::OffMainThread();
    FromWorker([this] {
        sdk::AdMobClientLocal::Fire(AdMobAd(), AdMobEvent::Loaded);
        sdk::AudienceNetworkClientLocal::Fire(Video(), AudienceEvent::DidLoad);
    });
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(admobProvider->AdsReady().Value());
    EXPECT_TRUE(facebookProvider->Loading().Value());
    // Runs the queued handlers here, on the test's thread, which is the main one.
    io::MainThreadQueue::Instance().Drain();
    EXPECT_TRUE(admobProvider->AdsReady().Value());
    EXPECT_FALSE(admobProvider->Loading().Value());
    EXPECT_TRUE(facebookProvider->AdsReady().Value());
    EXPECT_FALSE(facebookProvider->Loading().Value());

    // Shows to their reward, reported from the worker too.
    admob.Script().QueueShow(sdk::AdShowScript::NeverEnds);
    audience.Script().QueueShow(sdk::AdShowScript::NeverEnds);
    // Taken before the show, as Video() returns whichever video is newest when it is called.
    auto& video = Video();
    Collect(admobProvider->Show());
    Collect(facebookProvider->Show());
    FromWorker([this, &video] {
        sdk::AdMobClientLocal::Fire(AdMobAd(), AdMobEvent::EarnedReward);
        sdk::AdMobClientLocal::Fire(AdMobAd(), AdMobEvent::Closed);
        sdk::AudienceNetworkClientLocal::Fire(video, AudienceEvent::Complete);
        sdk::AudienceNetworkClientLocal::Fire(video, AudienceEvent::DidClose);
    });
    EXPECT_TRUE(results.empty());
    // Still ready although the worker has reported the close: that event is waiting in the queue
    // too.
    EXPECT_TRUE(admobProvider->AdsReady().Value());
    io::MainThreadQueue::Instance().Drain();
    EXPECT_EQ(results,
              (std::vector<V2PShowResult>{V2PShowResult::Finished, V2PShowResult::Finished}));

    // Four changes come from the loads, ready on and loading off for each network, and two more
    // from the drain after the shows.
    ASSERT_EQ(changes.size(), 6u);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        EXPECT_TRUE(change.mainThread);
        EXPECT_TRUE(change.draining);
    }
    EXPECT_EQ(ProviderThreadCheck::OffMainThread(), offBefore);
}

TEST_F(ProviderThreadTest, TheStandInsOwnThreadsHandTheirAnswersOverTheSameWay) {
    Frames(3);  // each answers on its thread; the next frame's drain hands it over
    EXPECT_TRUE(admobProvider->AdsReady().Value());
    EXPECT_TRUE(facebookProvider->AdsReady().Value());
    // Shows that the answers really came from other threads; otherwise the main-thread checks
    // below would prove nothing.
    EXPECT_NE(admob.CallbackThreadId(), std::this_thread::get_id());
    EXPECT_NE(audience.CallbackThreadId(), std::this_thread::get_id());
    // Ready and loading change once for each of the two providers.
    ASSERT_EQ(changes.size(), 4u);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        EXPECT_TRUE(change.mainThread);
        EXPECT_TRUE(change.draining);
    }
}

TEST(ProviderThreadCheck, AChangeOffTheMainThreadIsCountedAndLoggedInBuildsWithAssertions) {
    io::LogCapture log;
    const std::uint64_t before = ProviderThreadCheck::OffMainThread();
    // A check on the main thread must not count, which is why the total below rises by one and not
    // two.
    ProviderThreadCheck::Check("on the main thread");
    std::thread worker([] { ProviderThreadCheck::Check("Test.state"); });
    worker.join();
    // Where the check is disabled, the same call from the worker has to leave the counter alone.
    if constexpr (ProviderThreadCheck::kEnabled) {
        EXPECT_EQ(ProviderThreadCheck::OffMainThread(), before + 1);
        EXPECT_TRUE(log.Contains("off the main thread: Test.state"));
    } else {
        EXPECT_EQ(ProviderThreadCheck::OffMainThread(), before);
    }
}

}  // namespace
}  // namespace delve
