#include "services/ads/AdService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/clock/TickerService.h"
#include "platform/app/Application.h"
#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/sdk/ads/CorvaneClient.h"
#include "platform/sdk/system/NativeDialogsLocal.h"
#include "state/save/MainSaver.h"
#include "state/save/SaveLoad.h"
#include "tests/core/config/TestProduct.h"
#include "tests/services/ads/AdTesting.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

using sdk::AdOutcome;

class AdServiceTest : public testing::AdTest {
protected:
    AdServiceTest() {
        service.AdStarted().Subscribe([this](const AdWatched& r) { started.push_back(r); });
        service.AdResults().Skip(1).Subscribe([this](const AdWatched& r) { results.push_back(r); });
    }

    AdService& service = AdService::Instance();
    std::vector<AdWatched> started;
    std::vector<AdWatched> results;
};

TEST_F(AdServiceTest, AnAdTheNetworkHoldsStartsAndEndsWithItsOutcomeOnALaterFrame) {
    struct Case {
        AdOutcome outcome;
        V2PShowResult result;
        const char* reason;
    };
    const Case cases[] = {
        {AdOutcome::Finished, V2PShowResult::Finished, "ads_Corvane_Drill_result;Finished"},
        {AdOutcome::Skipped, V2PShowResult::Skipped, "ads_Corvane_Drill_result;Skipped"},
        {AdOutcome::Failed, V2PShowResult::Failed, "ads_Corvane_Drill_result;Failed"},
    };
    service.Init();
    EXPECT_EQ(saves, std::vector<std::string>{"ads_None_None_result;None"})
        << "the record held at Init is saved";
    network.SetAvailable("Drill", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        saves.clear();
        started.clear();
        results.clear();
        network.QueueOutcome(c.outcome);
        const std::uint64_t attempt = service.ShowAd(AdPlacement::Drill);
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].result, V2PShowResult::None);
        EXPECT_EQ(started[0].network, AdNetwork::Corvane);
        EXPECT_EQ(started[0].placement, AdPlacement::Drill);
        EXPECT_EQ(started[0].attempt, attempt);
        EXPECT_TRUE(results.empty()) << "no outcome inside ShowAd";
        Frames();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].result, c.result);
        EXPECT_EQ(results[0].network, AdNetwork::Corvane);
        EXPECT_EQ(results[0].placement, AdPlacement::Drill);
        EXPECT_EQ(results[0].attempt, attempt);
        EXPECT_EQ(saves, (std::vector<std::string>{"ads_Corvane_Drill", c.reason}));
        EXPECT_EQ(network.Shows().back().placement, "Drill");
        EXPECT_EQ(network.Shows().back().format, sdk::AdFormat::Rewarded);
    }
}

TEST_F(AdServiceTest, WithoutAnAdTheAttemptFailsOnTheNextFrameWithNoNetwork) {
    service.Init();
    saves.clear();
    network.SetAvailable("KeyChest", false);
    network.SetAvailable("Drill", true);
    service.ShowAd(AdPlacement::KeyChest);
    EXPECT_TRUE(results.empty());
    Frames();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, V2PShowResult::Failed);
    EXPECT_EQ(results[0].network, AdNetwork::None);
    EXPECT_EQ(results[0].placement, AdPlacement::KeyChest);
    EXPECT_FALSE(results[0].zone.has_value());
    EXPECT_EQ(results[0].floorValue, 0);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(network.Shows().empty()) << "the network is not asked to show";
    EXPECT_EQ(saves, std::vector<std::string>{"ads_None_KeyChest_result;Failed"});
}

TEST_F(AdServiceTest, ANewSubscriberGetsTheLatestRecordAndEveryRepeatPublishes) {
    AdWatched held;
    service.AdResults().Subscribe([&](const AdWatched& r) { held = r; }).Dispose();
    EXPECT_EQ(held.result, V2PShowResult::None);
    EXPECT_EQ(held.placement, AdPlacement::None);
    EXPECT_EQ(held.network, AdNetwork::None);

    network.SetFinishEveryAd(true);
    service.ShowAd(AdPlacement::TNT);
    Frames();
    service.ShowAd(AdPlacement::TNT);
    Frames();
    EXPECT_EQ(results.size(), 2u) << "two equal outcomes publish twice";
    service.AdResults().Subscribe([&](const AdWatched& r) { held = r; }).Dispose();
    EXPECT_EQ(held.result, V2PShowResult::Finished);
    EXPECT_EQ(held.placement, AdPlacement::TNT);
}

// A network that reports every show's outcome twice at once, as a faulty plugin might.
class DoubleReportingNetwork final : public sdk::CorvaneClient {
public:
    bool IsReady(std::string_view) override { return true; }
    void Show(std::string_view, sdk::AdFormat, ResultCallback onResult) override {
        onResult(AdOutcome::Finished);
        onResult(AdOutcome::Skipped);
    }
};

TEST_F(AdServiceTest, OnlyTheFirstReportOfAnAttemptCounts) {
    DoubleReportingNetwork twice;
    sdk::CorvaneClient* previous = sdk::CorvaneClient::SetCurrent(&twice);
    service.ShowAd(AdPlacement::Goldfinger);
    sdk::CorvaneClient::SetCurrent(previous);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, V2PShowResult::Finished);
}

TEST_F(AdServiceTest, ReadinessFollowsTheNetworkEverySecondAndAfterEachOutcome) {
    service.Init();
    EXPECT_FALSE(service.AdReady().Value());
    network.SetAvailable("LevelSkip", true);
    EXPECT_FALSE(service.AdReady().Value()) << "not polled yet";
    TickerService::MasterTicksSlow().OnNext(TickerService::kTicksPerSecond);
    EXPECT_TRUE(service.AdReady().Value());
    EXPECT_TRUE(service.IsAvailable(AdPlacement::LevelSkip));
    EXPECT_FALSE(service.IsAvailable(AdPlacement::Drill));
    EXPECT_FALSE(service.IsAvailable(AdPlacement::None));
    EXPECT_FALSE(service.IsAvailable(static_cast<AdPlacement>(42)));

    network.QueueOutcome(AdOutcome::Finished);
    service.ShowAd(AdPlacement::LevelSkip);
    network.SetAvailable("LevelSkip", false);  // the shown ad is used up
    Frames();
    EXPECT_FALSE(service.AdReady().Value());
}

TEST_F(AdServiceTest, OutcomesArrivingAfterTheServiceIsGoneAreDropped) {
    network.SetAvailable("Drill", true);
    network.QueueOutcome(AdOutcome::Finished);
    service.ShowAd(AdPlacement::Drill);     // ends through the network
    service.ShowAd(AdPlacement::KeyChest);  // fails through the frame loop
    AdService::DestroyInstanceForTests();
    Frames(2);
    AdWatched held;
    AdService::Instance().AdResults().Subscribe([&](const AdWatched& r) { held = r; }).Dispose();
    EXPECT_EQ(held.result, V2PShowResult::None) << "the new service holds no old outcome";
    EXPECT_EQ(network.Shows().size(), 1u);
    EXPECT_TRUE(network.Shows()[0].delivered);
}

TEST(AdServiceSave, WithoutARequestSetTheRecordIsSavedByTheSaveTrigger) {
    engine::Engine engine;
    testing::ScopedProduct product;
    testing::FixedEnvironment environment;
    testing::TempFolder folder;
    sdk::NativeDialogsLocal dialogs;
    sdk::NativeDialogs* previousDialogs = sdk::NativeDialogs::SetCurrent(&dialogs);
    app::Application::Instance().SetPersistentDataPath(folder.Path().string());
    NewGame::Fill(PlayerData::Instance(), environment.Now());
    AdService::DestroyInstanceForTests();

    AdService::Instance().Init();
    EXPECT_EQ(PlayerData::Instance().LastSavedBy, "ads_None_None_result;None");
    ASSERT_TRUE(app::FileWriter::Instance().Flush());
    EXPECT_TRUE(app::Files::Exists(SaveLoad::PathOf(SaveLoad::SAVE_FILE)));

    AdService::DestroyInstanceForTests();
    MainSaver::Instance().ResetForTests();
    sdk::NativeDialogs::SetCurrent(previousDialogs);
}

}  // namespace
}  // namespace delve
