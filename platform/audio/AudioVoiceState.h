#pragma once
// What one audio source sends to the output at a moment: the event that happened to it (started,
// stopped, ...) and its audible state then. The output (headless recorder or desktop mixer) learns
// everything it needs to reproduce the sound from these.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace delve::audio {

class AudioMixerGroup;

enum class AudioVoiceEvent {
    Started,  // began playing its clip (from position), or restarted it
    Stopped,  // stopped by a call (or by being disabled) before its end
    Paused,
    Resumed,
    Ended,    // reached the end of a clip that does not loop
    Seeked,   // jumped to another position while playing or paused
    Changed,  // what is heard changed: gain, pitch or pan (reported once per frame at most)
};

[[nodiscard]] std::string_view ToString(AudioVoiceEvent event);

struct AudioVoiceState {
    std::int64_t sourceId = 0;
    // The names of the source's object and of its parents, from the top: "Audio/Music/[AudioSource
    // 1] ".
    std::string sourcePath;
    std::shared_ptr<const AudioClip> clip;
    // Seconds into the clip.
    double position = 0.0;
    float volume = 1.0f;
    float pitch = 1.0f;
    float pan = 0.0f;
    bool loop = false;
    bool mute = false;
    int priority = 128;
    std::shared_ptr<AudioMixerGroup> output;
    // What reaches the ear: volume, muting, mixer groups, listener volume and distance together.
    float gain = 1.0f;
};

}  // namespace delve::audio
