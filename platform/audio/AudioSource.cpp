/*
 * Holds a sound source's settings and moves it between stopped, playing and paused. Each
 * transition sets the state, then tells the audio system, then reports the event, so the system is
 * called with the new state already in place. Awake ties the source to the current system if there
 * is one; without a system the state still changes but nothing is reported. Snapshots of the
 * source carry its object path, which is kept and rewritten only when the names no longer match.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"

namespace delve::audio {
using engine::Behaviour;
using engine::GameObject;

namespace {

// The names of an object and its parents, from the top, joined by "/", written over path (whose
// storage is reused).
void WritePath(const GameObject& object, std::string& path) {
    // Counts a separator for every name, one more than is needed, hence the minus one below:
    // "Room" above "Lamp" counts 10 for the 9 characters of "Room/Lamp".
    std::size_t length = 0;
    for (const GameObject* p = &object; p != nullptr; p = p->parent()) {
        length += p->name().size() + 1;
    }
    // Written from the end, so the string is sized once.
    path.resize(length - 1);
    std::size_t end = path.size();
    for (const GameObject* p = &object; p != nullptr; p = p->parent()) {
        const std::string& name = p->name();
        end -= name.size();
        name.copy(path.data() + end, name.size());
        // end is 0 once the topmost name is written, so nothing is put in front of it.
        if (end > 0) path[--end] = '/';  // the separator before it
    }
}

std::string PathOf(const GameObject& object) {
    std::string path;
    WritePath(object, path);
    return path;
}

// Names are short: compared eight bytes at a time, without a call.
bool SameBytes(const char* a, const char* b, std::size_t n) {
    for (; n >= 8; a += 8, b += 8, n -= 8) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        // memcpy has no alignment requirement, unlike reading the characters through a
        // std::uint64_t pointer. A name of 11 bytes takes one round here and three in the loop
        // below.
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y) return false;
    }
    for (; n > 0; ++a, ++b, --n) {
        if (*a != *b) return false;
    }
    return true;
}

// Whether path is what WritePath would write for object now: its names, from the object up,
// match the path's parts from the end, and the top one starts it.
bool PathStill(const GameObject& object, std::string_view path) {
    std::size_t end = path.size();
    for (const GameObject* p = &object; p != nullptr; p = p->parent()) {
        const std::string& name = p->name();
        // end is unsigned, so without this test a name longer than the rest of the path would make
        // the subtraction wrap.
        if (name.size() > end) return false;
        end -= name.size();
        if (!SameBytes(path.data() + end, name.data(), name.size())) return false;
        if (p->parent() != nullptr) {
            if (end == 0 || path[end - 1] != '/') return false;
            --end;
        }
    }
    // Leftover characters mean the path has parts above the present top object: "Room/Lamp"
    // checked for a "Lamp" without a parent ends at 5 and fails.
    return end == 0;
}

}  // namespace

AudioSource::AudioSource() = default;

// Copies the settings but not the state, position, system or kept path, so a copy does not take
// over playback or registration and goes through its own Awake. A setting added to the class must
// be added to this list too, or copies lose it.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      m_clip(other.m_clip),
      m_volume(other.m_volume),
      m_pitch(other.m_pitch),
      m_pan(other.m_pan),
      m_loop(other.m_loop),
      m_priority(other.m_priority),
      m_mute(other.m_mute),
      m_playOnAwake(other.m_playOnAwake),
      m_output(other.m_output),
      m_spatialBlend(other.m_spatialBlend),
      m_minDistance(other.m_minDistance),
      m_maxDistance(other.m_maxDistance),
      m_dopplerLevel(other.m_dopplerLevel),
      m_spread(other.m_spread),
      m_rolloffMode(other.m_rolloffMode),
      m_rolloffCurve(other.m_rolloffCurve),
      m_spatialBlendCurve(other.m_spatialBlendCurve),
      m_spreadCurve(other.m_spreadCurve),
      m_reverbZoneMixCurve(other.m_reverbZoneMixCurve),
      m_bypassEffects(other.m_bypassEffects),
      m_bypassListenerEffects(other.m_bypassListenerEffects),
      m_bypassReverbZones(other.m_bypassReverbZones),
      m_ignoreListenerVolume(other.m_ignoreListenerVolume),
      m_ignoreListenerPause(other.m_ignoreListenerPause) {}

AudioSource::~AudioSource() {
    if (m_system != nullptr) m_system->Remove(*this);
}

void AudioSource::Awake() {
    // A source already tied to a system is not added a second time.
    if (m_system == nullptr) {
        if (AudioSystem* system = AudioSystem::TryCurrent()) system->Add(*this);
    }
}

void AudioSource::OnEnable() {
    if (m_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Stop also rewinds, so enabling the source again does not resume it: OnEnable starts it
    // afresh, and only with m_playOnAwake set.
    Stop();
}

void AudioSource::OnDestroy() {
    if (m_system != nullptr) m_system->Remove(*this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == m_clip) return;
    // Stopping comes before the swap, so the Stopped report goes out while the source still holds
    // the old clip and position.
    Stop();
    m_clip = std::move(clip);
    // Stop returns early for a stopped source, whose position SetTime may have moved, so it is
    // reset here as well.
    m_position = 0.0;
}

void AudioSource::SetPriority(int priority) {
    m_priority = std::clamp(priority, 0, kMaxPriority);
}

void AudioSource::SetSpatialBlend(float blend) {
    // A rejected value leaves the old setting in place; infinity is refused too, not clamped to 1.
    if (std::isfinite(blend)) m_spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetMinDistance(float distance) {
    if (std::isfinite(distance)) m_minDistance = std::max(distance, 0.0f);
}

void AudioSource::SetMaxDistance(float distance) {
    if (std::isfinite(distance)) m_maxDistance = std::max(distance, 0.0f);
}

void AudioSource::SetDopplerLevel(float level) {
    if (std::isfinite(level)) m_dopplerLevel = std::clamp(level, 0.0f, 5.0f);
}

void AudioSource::SetSpread(float degrees) {
    if (std::isfinite(degrees)) m_spread = std::clamp(degrees, 0.0f, 360.0f);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        io::Log::Warning("Can not play a disabled audio source (" +
                         (attached() ? PathOf(gameObject()) : std::string("detached")) + ")");
        return;
    }
    if (!m_clip) return;
    // Play on a paused source goes on from its position and reports Resumed, not Started.
    if (m_state == AudioSourceState::Paused) {
        UnPause();
        return;
    }
    // Only a source that is already playing is rewound. A stopped one keeps its position, so
    // SetTime(2) followed by Play starts two seconds in, if the clip is that long.
    if (m_state == AudioSourceState::Playing) m_position = 0.0;
    m_state = AudioSourceState::Playing;
    if (m_system != nullptr) m_system->StateChanged(*this);
    Report(AudioVoiceEvent::Started);
}

void AudioSource::Pause() {
    if (m_state != AudioSourceState::Playing) return;
    m_state = AudioSourceState::Paused;
    if (m_system != nullptr) m_system->StateChanged(*this);
    Report(AudioVoiceEvent::Paused);
}

void AudioSource::UnPause() {
    if (m_state != AudioSourceState::Paused) return;
    m_state = AudioSourceState::Playing;
    if (m_system != nullptr) m_system->StateChanged(*this);
    Report(AudioVoiceEvent::Resumed);
}

void AudioSource::Stop() {
    if (m_state == AudioSourceState::Stopped) return;
    m_state = AudioSourceState::Stopped;
    if (m_system != nullptr) m_system->StateChanged(*this);
    // Reported before the rewind, while m_position still tells where the sound stopped.
    Report(AudioVoiceEvent::Stopped);
    m_position = 0.0;
}

void AudioSource::SetTime(float seconds) {
    if (std::isnan(seconds)) return;
    const double length = m_clip ? static_cast<double>(m_clip->length()) : 0.0;
    // Infinity passes the NaN test and is clamped to an end. Without a clip the range is 0 to 0,
    // so the position becomes 0.
    m_position = std::clamp(static_cast<double>(seconds), 0.0, length);
    if (m_state != AudioSourceState::Stopped) Report(AudioVoiceEvent::Seeked);
}

AudioVoiceState AudioSource::VoiceState() const {
    AudioVoiceState s;
    FillVoiceState(s, GainNow());
    return s;
}

float AudioSource::GainNow() const {
    // Without a system the gain leaves out distance: volume 0.5 into a group with an effective
    // gain of 0.5 gives 0.25, and a muted source gives 0.
    return m_system != nullptr
               ? m_system->GainOf(*this)
               : (m_mute ? 0.0f : m_volume) * (m_output ? m_output->effectiveGain() : 1.0f);
}

void AudioSource::FillVoiceState(AudioVoiceState& s, float gain) const {
    s.sourceId = instanceId();
    if (attached()) {
        s.sourcePath = Path();
    } else {
        // s may be reused from another source, whose path would otherwise remain in it.
        s.sourcePath.clear();
    }
    s.clip = m_clip;
    s.position = m_position;
    s.volume = m_volume;
    s.pitch = m_pitch;
    s.pan = m_pan;
    s.loop = m_loop;
    s.mute = m_mute;
    s.priority = m_priority;
    s.output = m_output;
    s.gain = gain;
}

// Returns the kept string itself, so a later call can rewrite it after a rename. FillVoiceState
// calls this only for an attached source, as the path starts from its object.
const std::string& AudioSource::Path() const {
    // Objects are renamed without notice, so the kept path is checked against the names each
    // time; checking costs less than writing it anew.
    if (!m_pathKept || !PathStill(gameObject(), m_path)) {
        WritePath(gameObject(), m_path);
        m_pathKept = true;
    }
    return m_path;
}

void AudioSource::Report(AudioVoiceEvent event) {
    // The event is stamped with the system's clock at the time of the call.
    if (m_system != nullptr) m_system->Report(event, *this, m_system->dspTime());
}

}  // namespace delve::audio
