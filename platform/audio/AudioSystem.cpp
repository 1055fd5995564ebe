#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/time/Time.h"

namespace delve::audio {
using engine::Engine;
using engine::Phase;
using engine::Time;
using engine::Vector3;

namespace {

AudioSystem* g_current = nullptr;

// The distance gain of a 3D source at distance d from the listener.
float DistanceGain(const AudioSource& source, float d) {
    const float minD = source.minDistance();
    const float maxD = std::max(source.maxDistance(), minD);
    switch (source.rolloffMode()) {
        case AudioRolloffMode::Logarithmic: {
            // Inverse distance from the near edge; it stops falling at the far edge.
            const float clamped = std::min(d, maxD);
            if (clamped <= minD || clamped <= 0.0f) return 1.0f;
            return minD / clamped;
        }
        case AudioRolloffMode::Linear: {
            if (d <= minD) return 1.0f;
            if (d >= maxD || maxD <= minD) return 0.0f;
            return (maxD - d) / (maxD - minD);
        }
        case AudioRolloffMode::Custom: {
            const float x = maxD > 0.0f ? d / maxD : 0.0f;
            return std::clamp(source.customRolloffCurve().Evaluate(x), 0.0f, 1.0f);
        }
    }
    return 1.0f;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine, AudioOutput* output)
    : m_engine(engine), m_output(output != nullptr ? output : &m_recorder) {
    if (g_current != nullptr) throw std::logic_error("another AudioSystem is already running");
    g_current = this;
    m_hook = m_engine.AddFrameHook(Phase::Audio, [this] { Advance(); });
    for (AudioSource* source : m_engine.FindObjectsOfType<AudioSource>(true)) {
        if (source->m_system == nullptr) Add(*source);
    }
}

AudioSystem::~AudioSystem() {
    for (AudioSource* source : m_sources) {
        source->m_system = nullptr;
        source->m_listed = false;
    }
    m_sources.clear();
    if (Engine::TryCurrent() == &m_engine) m_engine.RemoveFrameHook(m_hook);
    g_current = nullptr;
}

AudioSystem* AudioSystem::TryCurrent() {
    return g_current;
}

double AudioSystem::CurrentDspTime() {
    return g_current != nullptr ? g_current->m_dspTime : 0.0;
}

void AudioSystem::SetOutput(AudioOutput* output) {
    const bool wasListening = m_output->listening();
    m_output = output != nullptr ? output : &m_recorder;
    // What the sources sent to an output that did not listen was never heard: the new one is
    // told the state of every playing voice in the next frame.
    if (!wasListening && m_output->listening()) {
        for (AudioSource* source : m_playing) source->m_heardGain = -1.0f;
    }
}

void AudioSystem::SetListenerVolume(float volume) {
    if (std::isfinite(volume)) m_listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::Add(AudioSource& source) {
    if (source.m_system == this) return;
    source.m_system = this;
    source.m_joinOrder = ++m_joined;
    source.m_listed = false;
    m_sources.push_back(&source);
    StateChanged(source);
}

void AudioSystem::Remove(AudioSource& source) {
    if (source.m_system != this) return;
    source.m_system = nullptr;
    std::erase(m_sources, &source);
    if (source.m_listed) std::erase(m_playing, &source);
    source.m_listed = false;
}

// A source that stops stays listed until the next frame pass, so that stopping and starting again
// (a voice taken for a new play) costs nothing here.
void AudioSystem::StateChanged(AudioSource& source) {
    if (source.m_system != this || source.m_listed || !source.isPlaying()) return;
    if (!m_playing.empty() && m_playing.back()->m_joinOrder > source.m_joinOrder) {
        m_playingUnordered = true;
    }
    m_playing.push_back(&source);
    source.m_listed = true;
}

float AudioSystem::GainOf(const AudioSource& source) const {
    if (source.mute()) return 0.0f;
    if (AudioListener::pause() && !source.ignoreListenerPause()) return 0.0f;
    float gain = source.volume();
    if (const auto& group = source.outputAudioMixerGroup()) gain *= group->effectiveGain();
    if (!source.ignoreListenerVolume()) gain *= m_listenerVolume;
    const float blend = source.spatialBlend();
    if (blend > 0.0f && source.attached()) {
        if (const AudioListener* listener = AudioListener::Main()) {
            const float d =
                Vector3::Distance(listener->transform().position(), source.transform().position());
            const float g3 = DistanceGain(source, d);
            gain *= (1.0f - blend) + blend * g3;
        }
    }
    return gain;
}

void AudioSystem::Report(AudioVoiceEvent event, AudioSource& source, double dspTime) {
    if (m_output->listening()) Report(event, source, dspTime, GainOf(source));
}

void AudioSystem::Report(AudioVoiceEvent event, AudioSource& source, double dspTime, float gain) {
    if (!m_output->listening()) return;
    // The state is written over the one of the last report, which keeps its string's storage; an
    // output that reports again while it is told (it should only listen) gets a state of its own.
    AudioVoiceState nested;
    AudioVoiceState& state = m_reporting ? nested : m_voice;
    source.FillVoiceState(state, gain);
    if (event == AudioVoiceEvent::Started || event == AudioVoiceEvent::Resumed ||
        event == AudioVoiceEvent::Changed || event == AudioVoiceEvent::Seeked) {
        source.m_heardGain = state.gain;
        source.m_heardPitch = state.pitch;
        source.m_heardPan = state.pan;
    }
    struct Telling {
        AudioSystem& system;
        AudioVoiceState& state;
        bool outer;
        ~Telling() {
            // The kept state holds no clip or group alive between reports.
            state.clip.reset();
            state.output.reset();
            if (outer) system.m_reporting = false;
        }
    } telling{*this, state, !m_reporting};
    m_reporting = true;
    m_output->OnVoiceEvent(event, state, dspTime, Time::frameCount());
}

// Defined here, beside its only caller, so that the frame pass runs it inline.
bool AudioSource::Advance(double dt, double& endOffset) {
    endOffset = 0.0;
    if (m_state != AudioSourceState::Playing || !m_clip || dt <= 0.0) return false;
    const double length = m_clip->length();
    const double speed = m_pitch;
    if (speed == 0.0) return false;
    const double next = m_position + dt * speed;
    // Forwards it ends on reaching the end, backwards on reaching the start.
    if (speed > 0.0 ? next < length : next > 0.0) {
        m_position = next;
        return false;
    }
    if (m_loop && length > 0.0) {
        m_position = next - std::floor(next / length) * length;
        // Rounding can land exactly on the end; the start is the same point of a loop.
        if (m_position >= length) m_position = 0.0;
        return false;
    }
    // The part of dt it took to reach the end (or the start, when playing backwards).
    const double remaining = speed > 0.0 ? length - m_position : m_position;
    endOffset = std::clamp(remaining / std::abs(speed), 0.0, dt);
    m_position = speed > 0.0 ? length : 0.0;
    return true;
}

void AudioSystem::Advance() {
    const double dt = m_engine.frameTime().unscaledDeltaTime;
    if (m_playingUnordered) {
        std::sort(m_playing.begin(), m_playing.end(),
                  [](const AudioSource* a, const AudioSource* b) {
                      return a->m_joinOrder < b->m_joinOrder;
                  });
        m_playingUnordered = false;
    }
    // The output only listens, so the lists do not change while it runs.
    const bool listenerPaused = AudioListener::pause();
    for (AudioSource* source : m_playing) {
        // Held by the listener's pause: it stays where it is.
        if (listenerPaused && !source->ignoreListenerPause()) continue;
        double endOffset = 0.0;
        if (source->Advance(dt, endOffset)) {
            source->m_state = AudioSourceState::Stopped;
            Report(AudioVoiceEvent::Ended, *source, m_dspTime + endOffset);
            source->m_position = 0.0;
        }
    }
    std::erase_if(m_playing, [](AudioSource* s) {
        if (s->isPlaying()) return false;
        s->m_listed = false;
        return true;
    });
    m_dspTime += dt;
    // What is heard changed: the output is told, if it listens.
    if (m_output->listening()) {
        for (AudioSource* source : m_playing) {
            const float gain = GainOf(*source);
            if (gain != source->m_heardGain || source->pitch() != source->m_heardPitch ||
                source->panStereo() != source->m_heardPan) {
                Report(AudioVoiceEvent::Changed, *source, m_dspTime, gain);
            }
        }
    }
    m_output->OnFrameEnd(m_dspTime, Time::frameCount());
}

}  // namespace delve::audio
