#pragma once
// The sound of the desktop window: the audio system's voices, as the tone mixer makes them,
// played on the default SDL audio device. Without an audio device it says so once in the log and
// stays silent; the game goes on the same.

#include <string>

#include "platform/audio/AudioOutput.h"
#include "platform/desktop/ToneMixer.h"

namespace delve::desktop {

class SdlAudioOutput final : public audio::AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void OnVoiceEvent(audio::AudioVoiceEvent event, const audio::AudioVoiceState& state,
                      double dspTime, int frame) override;

    // Whether a device plays the sound.
    [[nodiscard]] bool playing() const { return m_device != 0; }
    [[nodiscard]] ToneMixer& mixer() { return m_mixer; }

private:
    static void Callback(void* self, unsigned char* stream, int bytes);

    ToneMixer m_mixer;
    unsigned int m_device = 0;
};

}  // namespace delve::desktop
