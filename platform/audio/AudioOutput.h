#pragma once
// Where the sound goes. The audio system reports every source's events to the installed output,
// with the audio clock and frame at which they happen; a headless run records them
// (HeadlessAudioOutput), the desktop window mixes and plays them. An output only listens: it never
// changes a source.

#include "platform/audio/AudioVoiceState.h"

namespace delve::audio {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // dspTime: the audio clock in seconds when the event happened; frame: the engine's frame.
    virtual void OnVoiceEvent(AudioVoiceEvent event, const AudioVoiceState& state, double dspTime,
                              int frame) = 0;
    // Once per frame, after the sources have advanced and reported their changes.
    virtual void OnFrameEnd(double dspTime, int frame) {
        (void)dspTime;
        (void)frame;
    }
    // False for an output that hears nothing: the audio system then builds no reports for it
    // (the sources still run their course on the audio clock).
    [[nodiscard]] virtual bool listening() const { return true; }
};

}  // namespace delve::audio
