#pragma once
// A fixture for the timed features of the main scene (offline earnings, the drill): a server clock
// the test moves and synchronises, a fresh mediation over a scripted ad network (ScriptedAds), and
// an empty "Main" to load; everything is put back afterwards.

#include <cstdint>
#include <string>

#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/rx/FrameLoop.h"
#include "platform/rx/ReactiveProperty.h"
#include "tests/services/ads/ScriptedAds.h"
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
    }
    ~TimedFeatureTest() override {
        SingletonManager::ReleaseAll();
        SceneLoader::ResetProcessStateForTests();
        TimedFeatureClock::SetSource(previousClock);
    }

    rx::ReactiveProperty<bool> synced{true};
    std::int64_t now = kStart;
    ScriptedAds mediation;
    sdk::CorvaneClientLocal& network = mediation.network;

private:
    TimedFeatureClock::Source previousClock;
};

}  // namespace delve::testing
