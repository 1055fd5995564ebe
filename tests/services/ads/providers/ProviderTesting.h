#pragma once
// The fixture of the ad provider and cacher tests: a headless engine (60 frames a second) whose
// frames drain the main thread's queue and run the stand-ins' answers, the four network
// stand-ins installed, the product's test ids, no provider list, ad service or AdColony provider
// left from before, and the ad tables a test sets. The game's time and sound are given back
// after a test that held them.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"
#include "platform/rx/Disposable.h"
#include "platform/sdk/ads/AdColonyClientLocal.h"
#include "platform/sdk/ads/AdMobClientLocal.h"
#include "platform/sdk/ads/AudienceNetworkClientLocal.h"
#include "platform/sdk/ads/CorvaneClientLocal.h"
#include "services/ads/AdService.h"
#include "services/ads/providers/AdColonyProvider.h"
#include "services/ads/providers/FlooredProvidersFactory.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/core/config/TestProduct.h"

namespace delve::testing {

class ProviderTest : public ::testing::Test {
protected:
    ProviderTest() {
        ForgetServices();
        m_previous = {
            sdk::AdMobClient::SetCurrent(&admob), sdk::AudienceNetworkClient::SetCurrent(&audience),
            sdk::AdColonyClient::SetCurrent(&adColony), sdk::CorvaneClient::SetCurrent(&corvane)};
        m_previousSave = AdService::SetSaveRequest([](const std::string&) {});
    }
    ~ProviderTest() override {
        for (rx::Disposable& d : held) d.Dispose();
        ForgetServices();
        AdService::SetSaveRequest(m_previousSave);
        sdk::AdMobClient::SetCurrent(m_previous.admob);
        sdk::AudienceNetworkClient::SetCurrent(m_previous.audience);
        sdk::AdColonyClient::SetCurrent(m_previous.adColony);
        sdk::CorvaneClient::SetCurrent(m_previous.corvane);
        engine::Time::SetTimeScale(1.0f);
        audio::AudioListener::SetPause(false);
    }

    static void ForgetServices() {
        AdService::DestroyInstanceForTests();
        FlooredProvidersFactory::DestroyInstanceForTests();
        AdColonyProvider::DestroyInstanceForTests();
    }
    // The ad tables: the floor table's text and the three zone tables' rows ("zone\tid\n").
    static void Tables(const std::string& floors, const std::string& admob = "",
                       const std::string& facebook = "", const std::string& corvane = "") {
        Economies::Instance().LoadAdTables(ConfigTextSources::FromMap({
            {"Ads/network_floors", floors},
            {"Ads/admob_zones_android", "Zone\tId\n" + admob},
            {"Ads/facebook_zones_android", "Zone\tId\n" + facebook},
            {"Ads/corvane_zones_android", "Zone\tId\n" + corvane},
        }));
    }
    void Frames(int count = 1) { engine.StepFrames(count); }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
    // Keeps the show's results as they come.
    void Collect(rx::Observable<V2PShowResult> show) {
        held.push_back(show.Subscribe([this](V2PShowResult r) { results.push_back(r); }));
    }

    engine::Engine engine;
    ScopedProduct product;
    sdk::AdMobClientLocal admob;
    sdk::AudienceNetworkClientLocal audience;
    sdk::AdColonyClientLocal adColony;
    sdk::CorvaneClientLocal corvane;
    std::vector<V2PShowResult> results;
    std::vector<rx::Disposable> held;
    io::LogCapture log;

private:
    struct Previous {
        sdk::AdMobClient* admob;
        sdk::AudienceNetworkClient* audience;
        sdk::AdColonyClient* adColony;
        sdk::CorvaneClient* corvane;
    } m_previous{};
    AdService::SaveRequest m_previousSave;
};

}  // namespace delve::testing
