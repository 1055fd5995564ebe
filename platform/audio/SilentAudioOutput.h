#pragma once
// An output that hears nothing, for runs in which nobody listens: the audio system builds no
// reports for it, while the sources still play their clips out on the audio clock (a clip's end
// still stops its source at its time).

#include "platform/audio/AudioOutput.h"

namespace delve::audio {

class SilentAudioOutput final : public AudioOutput {
public:
    void OnVoiceEvent(AudioVoiceEvent event, const AudioVoiceState& state, double dspTime,
                      int frame) override {
        (void)event;
        (void)state;
        (void)dspTime;
        (void)frame;
    }
    [[nodiscard]] bool listening() const override { return false; }
};

}  // namespace delve::audio
