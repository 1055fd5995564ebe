// Voices of the audio system become tones of their clip's length, volume and pan.
#include "platform/desktop/ToneMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace delve::desktop {
namespace {

using audio::AudioVoiceEvent;

// Feeds voice events to a mixer and measures the loudness of what it mixes, without an audio
// device. Voice builds the state an event carries and Peak pulls the next stretch of sound, so
// each call to Peak also moves the mixer's time on. The order of Peak calls is therefore part of
// each test.
constexpr int kRate = 8000;

audio::AudioVoiceState Voice(std::int64_t id, float length, float gain = 1.0f, float pan = 0.0f,
                             bool loop = false) {
    audio::AudioVoiceState s;
    s.sourceId = id;
    s.clip = std::make_shared<audio::AudioClip>("Tap", length);
    s.gain = gain;
    s.pan = pan;
    s.loop = loop;
    return s;
}

// The loudest sample of each channel over the next `seconds`.
std::pair<float, float> Peak(ToneMixer& mixer, double seconds) {
    // Samples are interleaved, left then right, so 0.2 s needs 0.2 * 8000 = 1600 frames, or 3200
    // floats. Mix is given the count in frames, hence the division by 2.
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate) * 2);
    mixer.Mix(out.data(), out.size() / 2);
    float left = 0.0f;
    float right = 0.0f;
    for (std::size_t i = 0; i < out.size(); i += 2) {
        left = std::max(left, std::fabs(out[i]));
        right = std::max(right, std::fabs(out[i + 1]));
    }
    return {left, right};
}

TEST(ToneMixerTest, AClipSoundsForItsLengthAtItsGainThenFallsSilent) {
    ToneMixer mixer(kRate);
    mixer.OnVoiceEvent(AudioVoiceEvent::Started, Voice(1, 0.25f, 0.5f), 0.0, 0);
    const auto [left, right] = Peak(mixer, 0.2);
    EXPECT_NEAR(left, ToneMixer::kToneLevel * 0.5f, 0.01f);
    EXPECT_NEAR(right, left, 1e-6f);
    // Called only to let time pass: 0.2 + 0.06 = 0.26 s, just beyond the clip's 0.25 s.
    Peak(mixer, 0.06);
    EXPECT_EQ(mixer.voiceCount(), 0u) << "ended after 0.25 s";
    EXPECT_EQ(Peak(mixer, 0.1).first, 0.0f);
}

TEST(ToneMixerTest, PanStopPauseAndLoopAreHeard) {
    ToneMixer mixer(kRate);
    mixer.OnVoiceEvent(AudioVoiceEvent::Started, Voice(1, 0.1f, 1.0f, 1.0f, true), 0.0, 0);
    // Reads 0.3 s from a 0.1 s clip, which takes three rounds of the loop.
    auto peak = Peak(mixer, 0.3);
    EXPECT_EQ(peak.first, 0.0f) << "panned fully right";
    EXPECT_GT(peak.second, 0.1f) << "a looping clip goes on past its length";
    // This state carries the same id, 1, as the voice that was started, and so do the resume and
    // stop below.
    mixer.OnVoiceEvent(AudioVoiceEvent::Paused, Voice(1, 0.1f), 0.0, 0);
    EXPECT_EQ(Peak(mixer, 0.05).second, 0.0f);
    mixer.OnVoiceEvent(AudioVoiceEvent::Resumed, Voice(1, 0.1f), 0.0, 0);
    EXPECT_GT(Peak(mixer, 0.05).second, 0.1f);
    mixer.OnVoiceEvent(AudioVoiceEvent::Stopped, Voice(1, 0.1f), 0.0, 0);
    EXPECT_EQ(Peak(mixer, 0.05).second, 0.0f);
}

TEST(ToneMixerTest, ManyVoicesStayWithinRangeAndTheOldestMakeRoom) {
    ToneMixer mixer(kRate);
    for (int i = 0; i < 40; ++i) {
        mixer.OnVoiceEvent(AudioVoiceEvent::Started, Voice(i, 2.0f), 0.0, 0);
    }
    EXPECT_EQ(mixer.voiceCount(), ToneMixer::kMaxVoices);
    // The clips last 2 s, so the voices kept are still sounding together here, and their sum must
    // stay within 1.
    const auto peak = Peak(mixer, 0.1);
    EXPECT_LE(peak.first, 1.0f);
    EXPECT_GT(peak.first, 0.0f);
    // A clip without length, or a gain that is not a number, makes no noise.
    ToneMixer quiet(kRate);
    auto broken = Voice(1, 1.0f);
    broken.gain = std::nanf("");
    quiet.OnVoiceEvent(AudioVoiceEvent::Started, broken, 0.0, 0);
    quiet.OnVoiceEvent(AudioVoiceEvent::Started, Voice(2, 0.0f), 0.0, 0);
    EXPECT_EQ(Peak(quiet, 0.1).first, 0.0f);
}

}  // namespace
}  // namespace delve::desktop
