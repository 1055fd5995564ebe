#pragma once
// The scene of a sound test: a headless engine with its audio system (recording what is heard), a
// seeded random source, the shared event table reset before and after, and helpers that build
// sound objects the way a scene builder does (settings first, woken last).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/scene/GameObject.h"
#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"
#include "sound/events/AudioEventListener.h"
#include "sound/players/AudioComponent.h"

namespace delve::testing {

class SoundTest : public ::testing::Test {
protected:
    SoundTest() { AudioController::ResetSharedState(); }
    ~SoundTest() override { AudioController::ResetSharedState(); }

    // A frame of 1/64 s, a length that sums without rounding.
    static constexpr double kFrame = 1.0 / 64.0;
    void Step(int frames = 1, double dt = kFrame) { engine.StepFrames(frames, dt); }

    audio::HeadlessAudioOutput& heard() { return audio.recorder(); }

    static std::shared_ptr<const audio::AudioClip> Clip(std::string name, float length = 1.0f) {
        return std::make_shared<const audio::AudioClip>(std::move(name), length);
    }

    // An inactive object (under parent when given); configure its components, then Wake it.
    static engine::GameObject& Inactive(std::string name, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = parent != nullptr ? parent->AddChild(std::move(name))
                                                  : engine::GameObject::Create(std::move(name));
        o.SetActive(false);
        return o;
    }
    static void Wake(engine::GameObject& o) { o.SetActive(true); }

    // The controller object, made first so that its pass runs before the players' passes.
    AudioController& MakeController() {
        engine::GameObject& o = engine::GameObject::Create("AudioController");
        return o.AddComponent<AudioController>();
    }

    // A listener and a single-clip player on one object, woken; configure(player) runs before.
    template <class Configure>
    AudioComponent& MakeSound(const std::string& eventName, Configure configure,
                              engine::GameObject* parent = nullptr) {
        engine::GameObject& o = Inactive(eventName, parent);
        o.AddComponent<AudioEventListener>(eventName);
        AudioComponent& player = o.AddComponent<AudioComponent>();
        player.m_audioClip = Clip(eventName + "_clip");
        configure(player);
        Wake(o);
        return player;
    }

    static bool Queue(const std::string& name, AUDIOEVENTACTION action = AUDIOEVENTACTION::Play,
                      engine::GameObject* parent = nullptr) {
        return AudioController::QueueEvent(AudioEvent(name, action, parent));
    }

    // Started records of a clip so far.
    std::size_t Starts(const std::string& clip) { return heard().StartCount(clip); }

    engine::Engine engine;
    audio::AudioSystem audio{engine};
    engine::RandomScope random{1234};
};

}  // namespace delve::testing
