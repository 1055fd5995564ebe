// The sound output on SDL's audio device: the device pulls the tones of the voices it is told of.
#include "platform/desktop/SdlAudioOutput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace delve::desktop {
namespace {

TEST(SdlAudioOutputTest, TheDevicePlaysAVoiceToItsEnd) {
    // SDL's stand-in device consumes sound in real time, as a sound card does.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioOutput output;
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(output.playing());
    audio::AudioVoiceState voice;
    voice.sourceId = 7;
    voice.clip = std::make_shared<audio::AudioClip>("Tap", 0.05f);
    output.OnVoiceEvent(audio::AudioVoiceEvent::Started, voice, 0.0, 0);
    EXPECT_EQ(output.mixer().voiceCount(), 1u);
    // The device takes a buffer every ~20 ms; the clip is over well within a second.
    for (int i = 0; i < 100 && output.mixer().voiceCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(output.mixer().voiceCount(), 0u);
}

}  // namespace
}  // namespace delve::desktop
