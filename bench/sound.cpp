// The sound event pass: a frame's queue of 100 events emptied across 50 players (listeners,
// voice pools with stealing, sources reporting to the headless recorder), and the whole frame
// that carries it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"
#include "sound/events/AudioEventListener.h"
#include "sound/players/AudioComponent.h"

namespace {

using namespace delve;

// 100 events over 50 players means two Play events for each player in every pass.
constexpr int kPlayers = 50;
constexpr int kEvents = 100;

// Member order matters: audio is built from engine and the address of output, so both must be
// declared before it, and they outlive it on destruction.
struct SoundScene {
    engine::Engine engine;
    // A small recorder: the bench measures the pass, not the growth of a record list.
    audio::HeadlessAudioOutput output{1024};
    audio::AudioSystem audio{engine, &output};
    std::vector<std::shared_ptr<const IEvent>> events;

    SoundScene() {
        // The controller's state is static and outlives a scene, so it is reset here and again in
        // the destructor; neither benchmark starts with the other's queue or listeners.
        AudioController::ResetSharedState();
        engine::GameObject::Create("AudioController").AddComponent<AudioController>();
        for (int i = 0; i < kPlayers; ++i) {
            const std::string name = "Sound" + std::to_string(i);
            engine::GameObject& o = engine::GameObject::Create(name);
            // The object stays inactive while its components are added and configured, so
            // activation happens with the clip, the limit and the stealing rule already set.
            o.SetActive(false);
            o.AddComponent<AudioEventListener>(name);
            auto& player = o.AddComponent<AudioComponent>();
            player.m_audioClip = std::make_shared<const audio::AudioClip>(name, 0.25f);
            // At two plays per pass, the third pass asks for a fifth instance; if the earlier four
            // still sound, the oldest is stolen.
            player.m_maxInstances = 4;
            player.m_stealingBehaviour = STEALINGBEHAVIOUR::StealOldest;
            o.SetActive(true);
        }
        // Events 0 and 50 both address "Sound0", and so on round the players. They are built once
        // and shared, so the timed loops queue pointers and create no events.
        for (int i = 0; i < kEvents; ++i) {
            events.push_back(std::make_shared<AudioEvent>("Sound" + std::to_string(i % kPlayers),
                                                          AUDIOEVENTACTION::Play));
        }
        // Runs the first frame here so that its one-time work stays out of the timings.
        engine.Step();
    }
    ~SoundScene() { AudioController::ResetSharedState(); }

    void QueueAll() {
        for (const auto& e : events) AudioController::QueueEvent(e);
    }
};

// Empties the queue by a direct call without stepping the engine. Filling the queue is inside the
// timed loop too.
void BM_EmptyQueueOf100EventsAcross50Players(benchmark::State& state) {
    SoundScene scene;
    for (auto _ : state) {
        scene.QueueAll();
        AudioController::ProcessAudioEventQueue();
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_EmptyQueueOf100EventsAcross50Players);

void BM_FrameWith100EventsAcross50Players(benchmark::State& state) {
    SoundScene scene;
    for (auto _ : state) {
        scene.QueueAll();
        scene.engine.Step();
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_FrameWith100EventsAcross50Players);

}  // namespace
