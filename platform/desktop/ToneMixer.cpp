/*
 * Keeps one sine voice per sound source and adds them all up into stereo samples. OnVoiceEvent
 * creates, changes and removes voices under the lock, and Mix advances them under the same lock,
 * removing those that reach their end. A clip contributes just its name, which sets the frequency,
 * and its length.
 */
#include "platform/desktop/ToneMixer.h"

#include <algorithm>
#include <cmath>

namespace delve::desktop {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// The fade in and out of every tone, so that it starts and stops without a click.
constexpr double kFadeSeconds = 0.005;

// std::clamp lets NaN through, so values that are not finite are replaced before clamping.
float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

// The lower bound also keeps the time step in Mix, 1 / m_rate, from dividing by zero.
ToneMixer::ToneMixer(int sampleRate) : m_rate(std::max(8000, sampleRate)) {}

double ToneMixer::FrequencyOf(const std::string& clip) {
    // FNV-1a over the name, onto the semitones of the two octaves above 220 Hz.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : clip) {
        h ^= c;
        h *= 16777619u;
    }
    // The remainder runs from 0 to 24 semitones: 0 gives 220 Hz, 12 gives 440 Hz and 24 gives 880
    // Hz. The same name gives the same tone in every run.
    return 220.0 * std::pow(2.0, static_cast<double>(h % 25u) / 12.0);
}

// Expects m_lock to be held by the caller. A source that already has a voice gets a fresh one in
// its place, so no other voice has to make room for it.
void ToneMixer::Start(const audio::AudioVoiceState& state) {
    if (m_voices.size() >= kMaxVoices && m_voices.find(state.sourceId) == m_voices.end()) {
        auto oldest = std::min_element(m_voices.begin(), m_voices.end(), [](auto& a, auto& b) {
            return a.second.order < b.second.order;
        });
        m_voices.erase(oldest);
    }
    Voice v;
    v.frequency = FrequencyOf(state.clip ? state.clip->name() : std::string());
    v.length = state.clip ? static_cast<double>(state.clip->length()) : 0.0;
    v.position = std::isfinite(state.position) ? std::max(0.0, state.position) : 0.0;
    v.gain = std::clamp(Finite(state.gain, 0.0f), 0.0f, 1.0f);
    v.pitch = std::clamp(Finite(state.pitch, 1.0f), 0.0f, 3.0f);
    v.pan = std::clamp(Finite(state.pan, 0.0f), -1.0f, 1.0f);
    v.loop = state.loop;
    // The start number rises with every start, so the smallest one marks the voice to evict.
    v.order = ++m_started;
    m_voices[state.sourceId] = v;
}

void ToneMixer::OnVoiceEvent(audio::AudioVoiceEvent event, const audio::AudioVoiceState& state,
                             double, int) {
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_voices.find(state.sourceId);
    switch (event) {
        case audio::AudioVoiceEvent::Started:
            if (state.clip && state.clip->length() > 0.0f) {
                Start(state);
            } else if (it != m_voices.end()) {
                // A start without an audible clip still ends what the source was playing before.
                m_voices.erase(it);
            }
            break;
        case audio::AudioVoiceEvent::Stopped:
        case audio::AudioVoiceEvent::Ended:
            if (it != m_voices.end()) m_voices.erase(it);
            break;
        case audio::AudioVoiceEvent::Paused:
            if (it != m_voices.end()) it->second.paused = true;
            break;
        case audio::AudioVoiceEvent::Resumed:
            if (it != m_voices.end()) it->second.paused = false;
            break;
        case audio::AudioVoiceEvent::Seeked:
            if (it != m_voices.end() && std::isfinite(state.position)) {
                it->second.position = std::max(0.0, state.position);
            }
            break;
        case audio::AudioVoiceEvent::Changed:
            if (it != m_voices.end()) {
                it->second.gain = std::clamp(Finite(state.gain, 0.0f), 0.0f, 1.0f);
                it->second.pitch = std::clamp(Finite(state.pitch, 1.0f), 0.0f, 3.0f);
                it->second.pan = std::clamp(Finite(state.pan, 0.0f), -1.0f, 1.0f);
            }
            break;
    }
}

void ToneMixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * kChannels, 0.0f);
    std::lock_guard<std::mutex> guard(m_lock);
    const double dt = 1.0 / static_cast<double>(m_rate);
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        Voice& v = it->second;
        bool done = false;
        if (!v.paused) {
            // Panning turns down the far side and leaves the near one at full level: pan 0.5 gives
            // left 0.5 and right 1.
            const float left = kToneLevel * v.gain * std::min(1.0f, 1.0f - v.pan);
            const float right = kToneLevel * v.gain * std::min(1.0f, 1.0f + v.pan);
            const double step = kTwoPi * v.frequency * static_cast<double>(v.pitch) * dt;
            for (std::size_t i = 0; i < frames; ++i) {
                // The fade in counts time since the start, not the clip position, so a voice that
                // starts in the middle of a clip fades in as well.
                double envelope = std::min(1.0, v.sinceStart / kFadeSeconds);
                // The fade out follows the clip position: with 0.0025 s of clip left the level is
                // one half. Looping voices skip it, so they hold their tone across the seam.
                if (!v.loop) envelope = std::min(envelope, (v.length - v.position) / kFadeSeconds);
                const float s = static_cast<float>(std::sin(v.phase) * std::max(0.0, envelope));
                out[i * 2] += s * left;
                out[i * 2 + 1] += s * right;
                // The phase is carried from sample to sample and between calls, so a pitch change
                // bends the tone without a jump in the wave. Wrapping it keeps it small on long
                // loops.
                v.phase = std::fmod(v.phase + step, kTwoPi);
                v.sinceStart += dt;
                v.position += dt * static_cast<double>(v.pitch);
                if (v.position >= v.length) {
                    if (v.loop && v.length > 0.0) {
                        // The overshoot is kept: a 1 s clip at 1.01 s goes on from 0.01 s.
                        v.position = std::fmod(v.position, v.length);
                    } else {
                        done = true;
                        break;
                    }
                }
            }
        }
        it = done ? m_voices.erase(it) : std::next(it);
    }
    // Full voices can add up past the range: 32 at 0.15 each may reach 4.8.
    for (std::size_t i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

std::size_t ToneMixer::voiceCount() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_voices.size();
}

}  // namespace delve::desktop
