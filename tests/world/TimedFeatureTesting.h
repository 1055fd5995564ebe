#pragma once
// A fixture for the timed features of the main scene (offline earnings, the drill): a server clock
// the test moves and synchronises, a scripted ad network that finishes its ads, a fresh ad service
// that saves nothing, and an empty "Main" to load; everything is put back afterwards.

#include <cstdint>
#include <string>

#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/rx/FrameLoop.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/sdk/ads/CorvaneClientLocal.h"
#include "services/ads/AdService.h"
#include "world/progress/TimedFeatureClock.h"

namespace delve::testing {

template <class Base>
class TimedFeatureTest : public Base {
protected:
    static constexpr std::int64_t kStart = 638'000'000'000'000'000;

    TimedFeatureTest() {
        previousClock = TimedFeatureClock::SetSource(
            {[this] { return synced.AsObservable(); }, [this] { return now; }});
        SceneLoader::ResetProcessStateForTests();
        this->engine.Scenes().Register("Main", [](engine::Scene&) {});
        AdService::DestroyInstanceForTests();
        previousNetwork = sdk::CorvaneClient::SetCurrent(&network);
        previousSave = AdService::SetSaveRequest([](const std::string&) {});
    }
    ~TimedFeatureTest() override {
        SingletonManager::ReleaseAll();
        SceneLoader::ResetProcessStateForTests();
        AdService::DestroyInstanceForTests();
        AdService::SetSaveRequest(previousSave);
        sdk::CorvaneClient::SetCurrent(previousNetwork);
        TimedFeatureClock::SetSource(previousClock);
    }

    rx::ReactiveProperty<bool> synced{true};
    std::int64_t now = kStart;
    sdk::CorvaneClientLocal network{rx::FrameLoop::Main()};

private:
    TimedFeatureClock::Source previousClock;
    sdk::CorvaneClient* previousNetwork = nullptr;
    AdService::SaveRequest previousSave;
};

}  // namespace delve::testing
