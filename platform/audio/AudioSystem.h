#pragma once
// The engine's audio backend: keeps the audio clock, advances every audio source along it once per
// frame (in the engine's Audio phase, by the frame's unscaled length), ends the clips that reach
// their end, and reports what is heard to the audio output: a HeadlessAudioOutput of its own
// unless another output (the desktop window's) is installed.
//
// Make one beside the Engine, after it, and end it before the Engine ends; one runs at a time
// (AudioSystem::TryCurrent()). Sources made while it runs join it when they wake; sources that
// already exist join it when it is made.
//
//   engine::Engine engine;
//   audio::AudioSystem audio(engine);
//   ... engine.Step(); ...  audio.headless()->Records()

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/HeadlessAudioOutput.h"
#include "platform/engine/Engine.h"

namespace delve::audio {
using engine::Engine;

class AudioSource;

class AudioSystem {
public:
    // output: where the sound goes (not owned; it must outlive its use); nullptr records it in the
    // system's own HeadlessAudioOutput. Throws std::logic_error when another AudioSystem runs.
    explicit AudioSystem(Engine& engine, AudioOutput* output = nullptr);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    [[nodiscard]] static AudioSystem* TryCurrent();
    // The audio clock of the running system in seconds; 0 without one.
    [[nodiscard]] static double CurrentDspTime();

    // Seconds of audio played since the system started; advanced once per frame.
    [[nodiscard]] double dspTime() const { return m_dspTime; }

    [[nodiscard]] AudioOutput& output() const { return *m_output; }
    // The system's own recorder (also while another output is installed).
    [[nodiscard]] HeadlessAudioOutput& recorder() { return m_recorder; }
    [[nodiscard]] const HeadlessAudioOutput& recorder() const { return m_recorder; }
    // nullptr goes back to the system's own recorder.
    void SetOutput(AudioOutput* output);

    // The master volume of the listener, 0..1 (non-finite values are ignored).
    [[nodiscard]] float listenerVolume() const { return m_listenerVolume; }
    void SetListenerVolume(float volume);

    [[nodiscard]] std::size_t sourceCount() const { return m_sources.size(); }

    // What a source sends to the ear now: its volume (0 when muted), its mixer groups, the
    // listener volume and, by its spatial blend, its distance to the listener.
    [[nodiscard]] float GainOf(const AudioSource& source) const;

private:
    friend class AudioSource;
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    // Called by a source whose state changed: keeps the list of playing sources.
    void StateChanged(AudioSource& source);
    void Report(AudioVoiceEvent event, AudioSource& source, double dspTime);
    // gain: GainOf(source), when it is known already.
    void Report(AudioVoiceEvent event, AudioSource& source, double dspTime, float gain);
    void Advance();

    Engine& m_engine;
    Engine::HookId m_hook = 0;
    HeadlessAudioOutput m_recorder;
    AudioOutput* m_output;
    double m_dspTime = 0.0;
    float m_listenerVolume = 1.0f;
    std::vector<AudioSource*> m_sources;
    // The playing sources (and those stopped since the last frame), put in the order they joined
    // the system before each frame pass: only they advance and are heard, so a frame with every
    // source silent does nothing for them.
    std::vector<AudioSource*> m_playing;
    bool m_playingUnordered = false;
    std::uint64_t m_joined = 0;
    // The state handed to the output by the last report, reused by the next one.
    AudioVoiceState m_voice;
    bool m_reporting = false;
};

}  // namespace delve::audio
