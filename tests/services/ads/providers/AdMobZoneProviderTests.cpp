#include "services/ads/providers/AdMobZoneProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/services/ads/providers/ProviderTesting.h"

namespace delve {
namespace {

using sdk::AdShowScript;

class AdMobZoneProviderTest : public testing::ProviderTest {
protected:
    AdMobZoneProviderTest() {
        provider->Init();
        // What the provider's flags went through, in order.
        held.push_back(provider->AdsReady().Subscribe(
            [this](bool v) { flags.push_back(std::string("ready ") + (v ? "1" : "0")); }));
        held.push_back(provider->Loading().Subscribe(
            [this](bool v) { flags.push_back(std::string("loading ") + (v ? "1" : "0")); }));
        flags.clear();
    }
    // Asks for an ad and lets its answer (a frame on the library's thread, then the main
    // thread's queue) arrive.
    void Load(const std::string& unit) {
        provider->RequestRewardedAd(unit);
        Frames(3);
    }

    std::shared_ptr<AdMobZoneProvider> provider = std::make_shared<AdMobZoneProvider>();
    std::vector<std::string> flags;
};

TEST_F(AdMobZoneProviderTest, ALoadSetsReadinessBeforeItClearsTheLoadingFlag) {
    EXPECT_EQ(admob.AppId(), "a") << "the product's app id";
    admob.Script().SetZone("empty", {false, 0.0, 0.0});
    Load("empty");
    EXPECT_EQ(flags, (std::vector<std::string>{"loading 1", "loading 0"}));
    flags.clear();
    Load("unit");
    EXPECT_EQ(flags, (std::vector<std::string>{"loading 1", "ready 1", "loading 0"}));
    EXPECT_EQ(admob.Script().Requests(), (std::vector<std::string>{"empty", "unit"}));
}

TEST_F(AdMobZoneProviderTest, TheShowsOutcomeComesFromTheCloseAndWhatCameBeforeIt) {
    struct Case {
        AdShowScript script;
        V2PShowResult result;
    };
    const Case cases[] = {
        {AdShowScript::RewardThenClose, V2PShowResult::Finished},
        {AdShowScript::CloseWithoutReward, V2PShowResult::Skipped},
        {AdShowScript::RewardAfterClose, V2PShowResult::Skipped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.script));
        results.clear();
        Load("unit");
        ASSERT_TRUE(provider->AdsReady().Value());
        admob.Script().QueueShow(c.script);
        Collect(provider->Show());
        EXPECT_TRUE(results.empty()) << "the library answers later, on its own thread";
        // The close is answered at the next frame on the library's thread, handed over at the
        // one after it; a close without a reward gives its skip a frame later still.
        Frames(3);
        EXPECT_EQ(results, std::vector<V2PShowResult>{c.result});
        EXPECT_FALSE(provider->AdsReady().Value());
    }
}

TEST_F(AdMobZoneProviderTest, AShowWithoutALoadedAdFailsAtOnceAndClearsReadiness) {
    Collect(provider->Show());
    EXPECT_EQ(results, std::vector<V2PShowResult>{V2PShowResult::Failed});
    admob.Script().SetZone("short", {true, 0.0, 0.5});
    Load("short");
    ASSERT_TRUE(provider->AdsReady().Value());
    Seconds(1.0);  // the library no longer holds it
    Collect(provider->Show());
    EXPECT_EQ(results.back(), V2PShowResult::Failed);
    EXPECT_FALSE(provider->AdsReady().Value());
    EXPECT_TRUE(admob.Script().Shows().empty());
}

TEST_F(AdMobZoneProviderTest, AnAnswerForAReplacedAdIsIgnoredAndCachingGoesThroughTheZones) {
    admob.Script().SetZone("slow", {true, 1.0, 0.0});
    admob.Script().SetZone("empty", {false, 0.0, 0.0});
    provider->RequestRewardedAd("slow");
    provider->RequestRewardedAd("empty");  // replaces it before it answers
    Seconds(2.0);
    EXPECT_FALSE(provider->AdsReady().Value()) << "the dropped ad's fill does not count";
    EXPECT_FALSE(provider->Loading().Value());

    provider->TryToCache();
    EXPECT_TRUE(log.Contains("Use the RequestRewardedAd(adUnit)"));
    EXPECT_EQ(admob.Script().Requests().size(), 2u) << "nothing more was asked";
}

}  // namespace
}  // namespace delve
