// The analytics path: one event with five own parameters through the analytics service, which
// appends the 14 global parameters read from the record (the service behind it only counts); and
// the frame of "Main" in which a prestige's start phase is sent, with the analytics layer started.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "bench/MainEntry.h"
#include "economy/prestige/PrestigeRunner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/io/Log.h"
#include "platform/sdk/analytics/Analytics.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/GameAnalytics.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"

namespace {

using namespace delve;

// A service that takes every call and keeps only a count.
class CountingAnalytics final : public sdk::Analytics {
public:
    void SetAnalyticsCollectionEnabled(bool) override {}
    // Adds up parameters, not calls: an event with 19 parameters raises the count by 19, and one
    // without parameters leaves it unchanged.
    void LogEvent(const std::string&, const Parameters& parameters) override {
        sent += parameters.size();
    }
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    // Engine events stay out of the count, so they cannot satisfy the check for sent events
    // further down.
    void EngineCustomEvent(const std::string&, const Parameters&) override {}
    std::size_t sent = 0;
};

// `counting` lives on this stack frame, so the previous service must be put back before returning;
// otherwise the current pointer would outlive its object.
void BM_TrackEventWithFiveOwnParameters(benchmark::State& state) {
    engine::Engine engine;
    CountingAnalytics counting;
    sdk::Analytics* previous = sdk::Analytics::SetCurrent(&counting);
    NewGame::Fill(PlayerData::Instance(), 0);
    AnalyticsService& service = AnalyticsService::Instance();
    for (auto _ : state) {
        service.TrackEvent("Gem_Transaction", {{"Amount", "25"},
                                               {"Transaction", "addFunds"},
                                               {"Reason", "chest"},
                                               {"Type", "rewards"},
                                               {"Current_Chunk", "42"}});
    }
    // Read after the loop, when the iteration count is final. The result is the mean number of
    // parameters per event: 19 when 14 global ones join the five own.
    state.counters["parameters"] =
        static_cast<double>(counting.sent) / static_cast<double>(state.iterations());
    sdk::Analytics::SetCurrent(previous);
}
BENCHMARK(BM_TrackEventWithFiveOwnParameters)->Unit(benchmark::kMicrosecond);

// Times one whole frame per iteration, with the prestige signal raised just before it. Loading and
// start-up lie outside the loop and are not timed, and the empty log sink keeps log output out of
// the figures.
void BM_MainFrameOfAPrestigeStart(benchmark::State& state) {
    io::Log::Sink previousSink = io::Log::SetSink([](io::LogLevel, std::string_view) {});
    CountingAnalytics counting;
    sdk::Analytics* previous = sdk::Analytics::SetCurrent(&counting);
    // The scene flow is process-wide and the library may call this function several times, so each
    // call clears what an earlier one left.
    bench::ResetSceneFlow();
    {
        // The inner scope destroys the audio system and then the engine before the scene flow is
        // reset, while `counting` and the silent log sink are still installed.
        engine::Engine engine;
        audio::AudioSystem audio{engine};
        if (!bench::EnterMain(engine)) {
            state.SkipWithError("\"Main\" did not load");
        } else {
            // Ten untimed frames let the freshly loaded scene run before analytics starts and the
            // timing begins.
            engine.StepFrames(10);
            GameAnalytics::Instance().InitializeGameAnalytics();
            PrestigeRunner* prestige = PrestigeRunner::Instance();
            if (prestige == nullptr) {
                state.SkipWithError("\"Main\" has no prestige runner");
            } else {
                // Taken after the analytics start, so parameters sent during initialization do not
                // count as proof that the prestige sent something.
                const std::size_t before = counting.sent;
                for (auto _ : state) {
                    prestige->PrestigeTriggered.OnNext(PrestigeOrder::PrestigeStart);
                    engine.Step();
                }
                // Without this check, a signal that nobody handles would pass as a valid result
                // and report the cost of a plain frame.
                if (counting.sent == before) state.SkipWithError("no event was sent");
            }
        }
    }
    // Runs before `counting` is replaced, so anything sent while the singletons are released still
    // reaches a living object.
    bench::ResetSceneFlow();
    sdk::Analytics::SetCurrent(previous);
    io::Log::SetSink(previousSink);
}
BENCHMARK(BM_MainFrameOfAPrestigeStart)->Unit(benchmark::kMicrosecond);

}  // namespace
