#pragma once
// A component that plays a clip: the engine's audio source. It holds the clip and how it sounds
// (volume, pitch, stereo pan, looping, priority, mute, the 3D settings and the bypass and listener
// flags) and the playback state. The running AudioSystem advances its position along the audio
// clock every frame; a clip that reaches its end stops by itself unless it loops. Every change of
// what is heard is reported to the audio output. Without an AudioSystem a source keeps its state
// but does not advance.
//
// Play starts the clip (from the position set while stopped, normally 0), restarts it when it is
// playing, and resumes it where it was when paused. Disabling the source, or deactivating its
// object, stops it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioCurve.h"
#include "platform/audio/AudioVoiceState.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve::audio {
using engine::Behaviour;

class AudioMixerGroup;
class AudioSystem;

enum class AudioSourceState { Stopped, Playing, Paused };

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource : public Behaviour {
public:
    static constexpr int kMaxPriority = 256;

    AudioSource();
    ~AudioSource() override;
    // A copy (of a copied object tree) has the settings, and is stopped at the start of its clip.
    AudioSource(const AudioSource& other);

    // --- what it plays ---------------------------------------------------------------------
    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    // Another clip stops the source and rewinds it.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // --- how it sounds (non-finite values are ignored) ---------------------------------------
    [[nodiscard]] float volume() const { return m_volume; }
    // 0..1
    void SetVolume(float volume) {
        if (std::isfinite(volume)) m_volume = std::clamp(volume, 0.0f, 1.0f);
    }
    [[nodiscard]] float pitch() const { return m_pitch; }
    // -3..3; playback runs backwards below 0
    void SetPitch(float pitch) {
        if (std::isfinite(pitch)) m_pitch = std::clamp(pitch, -3.0f, 3.0f);
    }
    [[nodiscard]] float panStereo() const { return m_pan; }
    // -1 (left) .. 1 (right)
    void SetPanStereo(float pan) {
        if (std::isfinite(pan)) m_pan = std::clamp(pan, -1.0f, 1.0f);
    }
    [[nodiscard]] bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    [[nodiscard]] int priority() const { return m_priority; }
    void SetPriority(int priority);  // 0 (most important) .. 256
    [[nodiscard]] bool mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    [[nodiscard]] bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const {
        return m_output;
    }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
        m_output = std::move(group);
    }

    // --- 3D ----------------------------------------------------------------------------------
    [[nodiscard]] float spatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend);  // 0 (2D) .. 1 (fully 3D)
    [[nodiscard]] float minDistance() const { return m_minDistance; }
    void SetMinDistance(float distance);  // >= 0
    [[nodiscard]] float maxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float distance);  // >= 0
    [[nodiscard]] float dopplerLevel() const { return m_dopplerLevel; }
    void SetDopplerLevel(float level);  // 0..5
    [[nodiscard]] float spread() const { return m_spread; }
    void SetSpread(float degrees);  // 0..360
    [[nodiscard]] AudioRolloffMode rolloffMode() const { return m_rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { m_rolloffMode = mode; }
    // Gain over distance / maxDistance, used with AudioRolloffMode::Custom.
    [[nodiscard]] const AudioCurve& customRolloffCurve() const { return m_rolloffCurve; }
    void SetCustomRolloffCurve(AudioCurve curve) { m_rolloffCurve = std::move(curve); }
    // Curves over distance kept for a backend that renders them.
    [[nodiscard]] const AudioCurve& spatialBlendCurve() const { return m_spatialBlendCurve; }
    void SetSpatialBlendCurve(AudioCurve curve) { m_spatialBlendCurve = std::move(curve); }
    [[nodiscard]] const AudioCurve& spreadCurve() const { return m_spreadCurve; }
    void SetSpreadCurve(AudioCurve curve) { m_spreadCurve = std::move(curve); }
    [[nodiscard]] const AudioCurve& reverbZoneMixCurve() const { return m_reverbZoneMixCurve; }
    void SetReverbZoneMixCurve(AudioCurve curve) { m_reverbZoneMixCurve = std::move(curve); }

    // --- routing flags -------------------------------------------------------------------------
    [[nodiscard]] bool bypassEffects() const { return m_bypassEffects; }
    void SetBypassEffects(bool b) { m_bypassEffects = b; }
    [[nodiscard]] bool bypassListenerEffects() const { return m_bypassListenerEffects; }
    void SetBypassListenerEffects(bool b) { m_bypassListenerEffects = b; }
    [[nodiscard]] bool bypassReverbZones() const { return m_bypassReverbZones; }
    void SetBypassReverbZones(bool b) { m_bypassReverbZones = b; }
    // When set, the listener volume does not scale this source.
    [[nodiscard]] bool ignoreListenerVolume() const { return m_ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool b) { m_ignoreListenerVolume = b; }
    [[nodiscard]] bool ignoreListenerPause() const { return m_ignoreListenerPause; }
    void SetIgnoreListenerPause(bool b) { m_ignoreListenerPause = b; }

    // --- playback ------------------------------------------------------------------------------
    // Refused with a warning on a source that is not active and enabled; nothing without a clip.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    [[nodiscard]] AudioSourceState state() const { return m_state; }
    [[nodiscard]] bool isPlaying() const { return m_state == AudioSourceState::Playing; }
    [[nodiscard]] bool isPaused() const { return m_state == AudioSourceState::Paused; }
    // Seconds into the clip.
    [[nodiscard]] float time() const { return static_cast<float>(m_position); }
    [[nodiscard]] double timeAsDouble() const { return m_position; }
    // Clamped to the clip (0 without one); while stopped it is where the next Play starts.
    void SetTime(float seconds);

    // The state the output would be told now.
    [[nodiscard]] AudioVoiceState VoiceState() const;
    // The same, written over state (reusing its storage) with the gain given, which must be
    // GainNow()'s answer.
    void FillVoiceState(AudioVoiceState& state, float gain) const;
    // What reaches the ear now (AudioVoiceState::gain).
    [[nodiscard]] float GainNow() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;

    void Report(AudioVoiceEvent event);
    // The names of the object and its parents, from the top, joined by "/" (attached only).
    [[nodiscard]] const std::string& Path() const;
    // Moves along by dt seconds of audio clock; true when the clip reached its end (the source is
    // then stopped) and endOffset holds how far into dt that happened.
    bool Advance(double dt, double& endOffset);

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_pan = 0.0f;
    bool m_loop = false;
    int m_priority = 128;
    bool m_mute = false;
    bool m_playOnAwake = false;
    std::shared_ptr<AudioMixerGroup> m_output;

    float m_spatialBlend = 0.0f;
    float m_minDistance = 1.0f;
    float m_maxDistance = 500.0f;
    float m_dopplerLevel = 1.0f;
    float m_spread = 0.0f;
    AudioRolloffMode m_rolloffMode = AudioRolloffMode::Logarithmic;
    AudioCurve m_rolloffCurve;
    AudioCurve m_spatialBlendCurve;
    AudioCurve m_spreadCurve;
    AudioCurve m_reverbZoneMixCurve;

    bool m_bypassEffects = false;
    bool m_bypassListenerEffects = false;
    bool m_bypassReverbZones = false;
    bool m_ignoreListenerVolume = false;
    bool m_ignoreListenerPause = false;

    AudioSourceState m_state = AudioSourceState::Stopped;
    double m_position = 0.0;

    AudioSystem* m_system = nullptr;
    // When it joined its system, which keeps its playing sources in that order.
    std::uint64_t m_joinOrder = 0;
    // In its system's list of playing sources.
    bool m_listed = false;
    // What the output was last told is heard, to report changes once per frame.
    float m_heardGain = -1.0f;
    float m_heardPitch = 0.0f;
    float m_heardPan = 0.0f;
    // The last path worked out (valid once m_pathKept is set; Path() checks it is still right).
    mutable std::string m_path;
    mutable bool m_pathKept = false;
};

}  // namespace delve::audio
