#pragma once
// Turns the voices of the audio system into sound until real samples exist: every playing clip is
// a soft sine tone, its pitch picked from the clip's name, lasting the clip's length (looping
// clips hold it), at the voice's gain and pan. Voice events come in on the main thread; Mix runs
// on the audio device's thread; the two meet under one lock.

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace delve::desktop {

class ToneMixer final : public audio::AudioOutput {
public:
    static constexpr int kChannels = 2;
    // Voices beyond this replace the one heard longest.
    static constexpr std::size_t kMaxVoices = 32;
    // The loudness of one voice at gain 1, so that a few together stay clear of clipping.
    static constexpr float kToneLevel = 0.15f;

    explicit ToneMixer(int sampleRate = 48000);

    void OnVoiceEvent(audio::AudioVoiceEvent event, const audio::AudioVoiceState& state,
                      double dspTime, int frame) override;

    // Fills frames of interleaved stereo samples (-1..1) and moves the voices on by that time.
    void Mix(float* out, std::size_t frames);

    [[nodiscard]] std::size_t voiceCount() const;
    [[nodiscard]] int sampleRate() const { return m_rate; }
    // The tone of a clip name, in hertz (220 to 880).
    [[nodiscard]] static double FrequencyOf(const std::string& clip);

private:
    struct Voice {
        double frequency = 440.0;
        double length = 0.0;    // seconds of clip
        double position = 0.0;  // seconds into the clip
        double phase = 0.0;
        double sinceStart = 0.0;
        float gain = 1.0f;
        float pitch = 1.0f;
        float pan = 0.0f;
        bool loop = false;
        bool paused = false;
        std::uint64_t order = 0;
    };

    void Start(const audio::AudioVoiceState& state);

    mutable std::mutex m_lock;
    std::map<std::int64_t, Voice> m_voices;
    int m_rate;
    std::uint64_t m_started = 0;
};

}  // namespace delve::desktop
