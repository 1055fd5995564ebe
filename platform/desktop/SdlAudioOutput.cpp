#include "platform/desktop/SdlAudioOutput.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/io/Log.h"

namespace delve::desktop {

namespace {

// Whether the machine has anything to play sound on: a sound server of the session or a sound
// card's playback device. Without one SDL's probing only fills the terminal with the sound
// libraries' own complaints.
bool SoundDeviceLikely() {
    if (std::getenv("SDL_AUDIODRIVER") != nullptr) return true;
    std::error_code ec;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path dir(runtime);
        if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
            std::filesystem::exists(dir / "pipewire-0", ec)) {
            return true;
        }
    }
    if (std::getenv("PULSE_SERVER") != nullptr) return true;
    for (auto it = std::filesystem::directory_iterator("/dev/snd", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("pcm", 0) == 0 && name.back() == 'p') return true;
    }
    return false;
}

}  // namespace

SdlAudioOutput::SdlAudioOutput() {
    if (!SoundDeviceLikely()) {
        io::Log::Warning("No audio device; the game plays silently");
        return;
    }
    // As the video, SDL's audio starts once and stays up for the rest of the process.
    static bool audioUp = false;
    if (!audioUp) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            io::Log::Warning(std::string("No audio device; the game plays silently (") +
                             SDL_GetError() + ")");
            return;
        }
        audioUp = true;
    }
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
