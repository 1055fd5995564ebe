#include "platform/desktop/SdlAudioOutput.h"

#include <SDL.h>

#include "platform/io/Log.h"

namespace delve::desktop {

SdlAudioOutput::SdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        io::Log::Warning(std::string("No audio device; the game plays silently (") +
                         SDL_GetError() + ")");
        return;
    }
    m_subsystem = true;
    SDL_AudioSpec want{};
    want.freq = m_mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = ToneMixer::kChannels;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        io::Log::Warning(std::string("No audio device; the game plays silently (") +
                         SDL_GetError() + ")");
        return;
    }
    SDL_PauseAudioDevice(m_device, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (m_device != 0) SDL_CloseAudioDevice(m_device);
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::OnVoiceEvent(audio::AudioVoiceEvent event, const audio::AudioVoiceState& state,
                                  double dspTime, int frame) {
    if (m_device == 0) return;
    m_mixer.OnVoiceEvent(event, state, dspTime, frame);
}

void SdlAudioOutput::Callback(void* self, unsigned char* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    const std::size_t frames =
        static_cast<std::size_t>(bytes) / (sizeof(float) * ToneMixer::kChannels);
    output->m_mixer.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace delve::desktop
