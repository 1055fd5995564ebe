/*
 * Checks what the ad service publishes and saves when an ad is requested: a start record, a result
 * record and a save reason for each. The fixture subscribes to the service singleton and gathers
 * both kinds of record in vectors. A test makes fake providers or the scripted Corvane zone ready,
 * calls ShowAd, steps the engine so the outcome is delivered, then reads the vectors.
 * Subscriptions belong to one service instance, so replacing it means listening again. The last
 * test runs without the fixture, because the fixture replaces the save request.
 */
#include "services/ads/AdService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomScripted.h"
#include "platform/sdk/ads/CorvaneClient.h"
#include "platform/sdk/system/NativeDialogsLocal.h"
#include "state/save/MainSaver.h"
#include "state/save/SaveLoad.h"
#include "tests/core/config/TestProduct.h"
#include "tests/services/ads/AdTesting.h"
#include "tests/services/ads/FakeFlooredProvider.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

using sdk::AdOutcome;
using testing::FakeFlooredProvider;

// The service over the Corvane stand-in's zone, and what it published.
class AdServiceTest : public testing::AdTest {
protected:
    AdServiceTest() { Listen(); }

    // Reaches only the service instance that exists now; after the instance is replaced it has to
    // be called again.
    void Listen() {
        AdService& service = AdService::Instance();
        service.AdStarted().Subscribe([this](const AdWatched& r) { started.push_back(r); });
        // AdResults replays its latest record to a new subscriber. Skip(1) drops that replay, so
        // `results` holds only what is published after this call.
        service.AdResults().Skip(1).Subscribe([this](const AdWatched& r) { results.push_back(r); });
    }
    // Providers of their own after the (empty) Corvane one, in a new service.
    std::vector<std::shared_ptr<FakeFlooredProvider>> Providers(
        const std::vector<std::int32_t>& floors) {
        // The same objects go into two lists: `made` keeps the fake type so a test can drive them,
        // `list` has the interface type AddProviders takes.
        std::vector<std::shared_ptr<FakeFlooredProvider>> made;
        std::vector<std::shared_ptr<FlooredAdProvider>> list;
        for (std::size_t i = 0; i < floors.size(); ++i) {
            // Zones are named by position, so floors {5, 8} give "zone0" with 5 and "zone1" with
            // 8. A fake reports floor 0 until SetReady(true).
            made.push_back(std::make_shared<FakeFlooredProvider>(
                AdNetwork::AdMob, "zone" + std::to_string(i), floors[i]));
            list.push_back(made.back());
        }
        mediation.AddProviders(list);
        // AddProviders has destroyed the service the constructor listened to and created another,
        // so the old records go and the new instance is subscribed to.
        started.clear();
        results.clear();
        Listen();
        return made;
    }
    static AdService& Service() { return AdService::Instance(); }

    std::vector<AdWatched> started;
    std::vector<AdWatched> results;
};

TEST_F(AdServiceTest, TheReadyAdWithTheHighestFloorIsShownAndItsZoneAndFloorAreInBothRecords) {
    auto providers = Providers({5, 8});
    providers[0]->SetReady(true);
    providers[1]->SetReady(true);
    EXPECT_EQ(Service().CurrentProvider().Value(), providers[1]);
    const std::uint64_t attempt = Service().ShowAd(AdPlacement::DailyDouble);
    // The floor changes while the ad plays: the records keep the one it started with.
    providers[1]->SetFloor(3);
    // Finish makes the provider unready, with floor 0, before it emits the result. A record that
    // read the floor at this point would say 0, and one that read it after SetFloor would say 3;
    // both must say 8.
    providers[1]->Finish(V2PShowResult::Finished);
    Frames();
    EXPECT_EQ(providers[0]->shows, 0);
    EXPECT_EQ(providers[1]->shows, 1);
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(results.size(), 1u);
    for (const AdWatched& r : {started[0], results[0]}) {
        EXPECT_EQ(r.network, AdNetwork::AdMob);
        EXPECT_EQ(r.placement, AdPlacement::DailyDouble);
        EXPECT_EQ(r.zone, "zone1");
        EXPECT_EQ(r.floorValue, 8);
        // The number ShowAd returned ties the start record and the result record to one attempt.
        EXPECT_EQ(r.attempt, attempt);
    }
    // Nothing has ended when the start record is published, so its result is still None.
    EXPECT_EQ(started[0].result, V2PShowResult::None);
    EXPECT_EQ(results[0].result, V2PShowResult::Finished);
    EXPECT_EQ(saves, (std::vector<std::string>{"ads_AdMob_DailyDouble",
                                               "ads_AdMob_DailyDouble_result;Finished"}));
}

TEST_F(AdServiceTest, EqualFloorsAreDrawnFromTheGamesRandomSourceAboutHalfEach) {
    // A fixed seed makes the 400 draws repeat from run to run, so the share checks below cannot
    // fail by chance now and then.
    engine::RandomScope seeded(7);
    auto providers = Providers({8, 8, 3});
    providers[0]->SetReady(true);
    providers[1]->SetReady(true);
    int first = 0;
    int second = 0;
    constexpr int kChoices = 400;
    for (int i = 0; i < kChoices; ++i) {
        // A floor change of a third provider makes a new draw.
        providers[2]->SetReady(i % 2 == 0);
        const auto current = Service().CurrentProvider().Value();
        if (current == providers[0]) ++first;
        if (current == providers[1]) ++second;
    }
    EXPECT_EQ(first + second, kChoices) << "the lower floor is never chosen";
    // At least 161 of the 400 choices must go to each of the tied providers.
    EXPECT_GT(first, kChoices * 4 / 10);
    EXPECT_GT(second, kChoices * 4 / 10);

    engine::RandomScripted scripted;
    engine::RandomScope scope(scripted);
    scripted.PushInt(1);
    // The loop ended on i = 399, which left this provider unready, so this is a real change.
    // SetReady writes the ready flag and then the floor, yet only one draw may be recorded.
    providers[2]->SetReady(true);  // still 8 and 8: one draw, and its pick
    ASSERT_EQ(scripted.IntRanges().size(), 1u);
    // The range equals the number of tied providers, so the scripted 1 picks the second of them.
    EXPECT_EQ(scripted.IntRanges()[0].maxExclusive, 2);
    EXPECT_EQ(Service().CurrentProvider().Value(), providers[1]);
    providers[1]->SetReady(false);  // no tie left: no draw
    EXPECT_EQ(Service().CurrentProvider().Value(), providers[0]);
    EXPECT_TRUE(scripted.Exhausted());
}

TEST_F(AdServiceTest, WithoutAReadyProviderTheAttemptFailsWithNoNetworkAndNoStartRecord) {
    auto providers = Providers({5});
    Service().ShowAd(AdPlacement::KeyChest);
    // The failure is delivered with a later frame, so a caller can finish its own work after
    // ShowAd before the result reaches it.
    EXPECT_TRUE(results.empty()) << "never inside ShowAd";
    Frames();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, V2PShowResult::Failed);
    EXPECT_EQ(results[0].network, AdNetwork::None);
    EXPECT_EQ(results[0].placement, AdPlacement::KeyChest);
    EXPECT_FALSE(results[0].zone.has_value());
    EXPECT_EQ(results[0].floorValue, 0);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(providers[0]->shows, 0) << "nothing is asked to show";
    EXPECT_EQ(network.Shows().size(), 0u);
    // Only the result is saved; with no start record there is no start reason either.
    EXPECT_EQ(saves, std::vector<std::string>{"ads_None_KeyChest_result;Failed"});
}

TEST_F(AdServiceTest, ReadinessIsTheOrOfTheProvidersAndFollowsThem) {
    auto providers = Providers({5, 8});
    EXPECT_FALSE(Service().AdReady().Value());
    providers[0]->SetReady(true);
    EXPECT_TRUE(Service().AdReady().Value());
    providers[1]->SetReady(true);
    // The second provider became ready first, so readiness must hold while the first one drops
    // out.
    providers[0]->SetReady(false);
    EXPECT_TRUE(Service().AdReady().Value());
    providers[1]->SetReady(false);
    EXPECT_FALSE(Service().AdReady().Value());
    mediation.SetAvailable(true);
    EXPECT_TRUE(Service().AdReady().Value()) << "the Corvane zone";
}

TEST_F(AdServiceTest, ACorvaneAdStartsAndEndsWithItsOutcomeAndItsSaves) {
    // A value besides the three outcomes named in the table; its row expects it to be reported as
    // Failed.
    const AdOutcome other = static_cast<AdOutcome>(9);
    struct Case {
        AdOutcome outcome;
        V2PShowResult result;
        const char* reason;
    };
    const Case cases[] = {
        {AdOutcome::Finished, V2PShowResult::Finished, "ads_Corvane_HammerTime_result;Finished"},
        {AdOutcome::Skipped, V2PShowResult::Skipped, "ads_Corvane_HammerTime_result;Skipped"},
        {AdOutcome::Failed, V2PShowResult::Failed, "ads_Corvane_HammerTime_result;Failed"},
        {other, V2PShowResult::Failed, "ads_Corvane_HammerTime_result;Failed"},
    };
    mediation.SetAvailable(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Emptied for each case, so the size checks below count one attempt only.
        saves.clear();
        started.clear();
        results.clear();
        network.QueueOutcome(c.outcome);
        Service().ShowAd(AdPlacement::HammerTime);
        // No frame has run since ShowAd, so the start record must be published inside the call,
        // unlike the result.
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].network, AdNetwork::Corvane);
        EXPECT_EQ(started[0].zone, testing::ScriptedAds::kZone);
        // The floor that the ScriptedAds table gives its zone.
        EXPECT_EQ(started[0].floorValue, 10);
        Frames(2);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].result, c.result);
        EXPECT_EQ(saves, (std::vector<std::string>{"ads_Corvane_HammerTime", c.reason}));
        EXPECT_EQ(network.Shows().back().placement, testing::ScriptedAds::kPlacementId);
    }
}

TEST_F(AdServiceTest, ANewSubscriberGetsTheLatestRecordAndEveryRepeatPublishes) {
    AdWatched held;
    // Subscribing and disposing at once reads the held record, since the replay happens during
    // Subscribe; `held` then no longer has a subscriber writing to it.
    Service().AdResults().Subscribe([&](const AdWatched& r) { held = r; }).Dispose();
    EXPECT_EQ(held.result, V2PShowResult::None);
    EXPECT_EQ(held.placement, AdPlacement::None);
    EXPECT_EQ(held.network, AdNetwork::None);
    // Placement, network and result; zone and floor are left out while absent.
    EXPECT_EQ(held.asDictionary().size(), 3u);

    mediation.SetFinishEveryAd(true);
    Service().ShowAd(AdPlacement::TNT);
    Frames(2);
    Service().ShowAd(AdPlacement::TNT);
    Frames(2);
    EXPECT_EQ(results.size(), 2u) << "two equal outcomes publish twice";
    Service().AdResults().Subscribe([&](const AdWatched& r) { held = r; }).Dispose();
    EXPECT_EQ(held.result, V2PShowResult::Finished);
    EXPECT_EQ(held.placement, AdPlacement::TNT);
}

// A network that reports every show's outcome twice at once, as a faulty plugin might.
class DoubleReportingNetwork final : public sdk::CorvaneClient {
public:
    bool IsReady(std::string_view) override { return true; }
    void Show(std::string_view, ShowOptions options) override {
        // Both reports arrive before Show returns, so the service has to cope with an outcome that
        // comes while it is still starting the ad.
        options.resultCallback(AdOutcome::Finished);
        options.resultCallback(AdOutcome::Skipped);
    }
};

TEST_F(AdServiceTest, OnlyTheFirstReportOfAnAttemptCounts) {
    DoubleReportingNetwork twice;
    sdk::CorvaneClient* previous = sdk::CorvaneClient::SetCurrent(&twice);
    // The provider learns of readiness by polling. Without this look at the new network it would
    // still count as unready and ShowAd would find nothing to show.
    testing::ScriptedAds::Poll();
    Service().ShowAd(AdPlacement::Goldfinger);
    Frames();
    // Put back before the assertions: a failing ASSERT leaves the test at once, and the current
    // network would then point to a destroyed local.
    sdk::CorvaneClient::SetCurrent(previous);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, V2PShowResult::Finished);
}

TEST_F(AdServiceTest, OutcomesArrivingAfterTheServiceIsGoneAreDropped) {
    auto providers = Providers({5});
    providers[0]->SetReady(true);
    Service().ShowAd(AdPlacement::Drill);  // ends through the provider
    AdService::DestroyInstanceForTests();
    // The test's own pointer keeps the provider alive past the service, so its result is still
    // emitted, with the old service gone.
    providers[0]->Finish(V2PShowResult::Finished);
    Frames(2);
    AdWatched held;
    AdService::Instance().AdResults().Subscribe([&](const AdWatched& r) { held = r; }).Dispose();
    EXPECT_EQ(held.result, V2PShowResult::None) << "the new service holds no old outcome";
    EXPECT_TRUE(results.empty());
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
    // Drops any instance left by an earlier test, so that Init below runs on a new service.
    AdService::DestroyInstanceForTests();

    AdService::Instance().Init();
    // Init itself requests a save for the initial record, whose placement, network and result are
    // all None.
    EXPECT_EQ(PlayerData::Instance().LastSavedBy, "ads_None_None_result;None");
    // The save is written through FileWriter, so it is flushed before the file is looked for.
    ASSERT_TRUE(app::FileWriter::Instance().Flush());
    EXPECT_TRUE(app::Files::Exists(SaveLoad::PathOf(SaveLoad::SAVE_FILE)));

    AdService::DestroyInstanceForTests();
    MainSaver::Instance().ResetForTests();
    // `dialogs` is a local, so the previous dialogs return before it is destroyed.
    sdk::NativeDialogs::SetCurrent(previousDialogs);
}

}  // namespace
}  // namespace delve
