#pragma once
// A sound player: turns Play, Stop and Pause requests into sound through a fixed pool of voices,
// child objects with one audio source each, made on the player's first frame and reused for every
// play. A play takes the next voice (a free one), or steals one in use by the stealing rule; each
// voice remembers the parent object of the event that started it, follows that object's position
// and is addressed by it in later Stop and Pause requests. Every frame the player fades its voices,
// applies volume, pitch and pan, and takes back the voices whose sound has ended.
//
// The two kinds, AudioComponent (one clip) and AudioRandomSimpleComponent (a clip picked at random
// per play), differ only in the clip and in whether a looping voice that never started is taken
// back. A player registers with the group or random player on its parent object, which writes its
// parent volume and pitch every frame and may lend it a mixer output and a positioning record.

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioCurve.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "sound/players/AudioObject.h"
#include "sound/players/AudioObjectSettings.h"
#include "sound/players/AudioTreeNode.h"
#include "sound/players/IPlayableAudioComponent.h"
#include "sound/players/VoiceStealing.h"

namespace delve {

class AudioGroupComponent;
class AudioRandomComponent;

class AudioPlayerComponent : public engine::Behaviour,
                             public AudioTreeNode,
                             public IPlayableAudioComponent {
public:
    using STEALINGBEHAVIOUR = delve::STEALINGBEHAVIOUR;
    // The voices and registrations belong to one object tree; copying a tree with a player is
    // refused.
    static constexpr bool kCloneable = false;

    ~AudioPlayerComponent() override;

    void Play(engine::GameObject* parent) override;
    void Pause(engine::GameObject* parent) override;
    // Pauses every playing voice; the next call resumes the voices it paused.
    void PauseAll() override;
    void Stop(engine::GameObject* parent) override;
    void StopAll() override;
    // The user factors of the voices without parent object; applied by the next frame pass.
    void SetVolume(float volume);
    void SetPitch(float pitch);

    // --- editor settings -------------------------------------------------------------------
    int m_maxInstances = 1;
    STEALINGBEHAVIOUR m_stealingBehaviour = STEALINGBEHAVIOUR::JustFail;
    int m_priority = 128;
    float m_volume = 1.0f;
    bool m_randomiseVolume = false;
    float m_minVolume = 1.0f;
    float m_maxVolume = 1.0f;
    float m_pitch = 1.0f;
    bool m_randomisePitch = false;
    float m_minPitch = 1.0f;
    float m_maxPitch = 1.0f;
    // A fade happens when its time is above 0; its curve (value over seconds) sets its shape and
    // length.
    float m_fadeInTime = 0.0f;
    audio::AudioCurve m_fadeInCurve;
    float m_fadeOutTime = 0.0f;
    audio::AudioCurve m_fadeOutCurve;
    AudioObjectSettings m_settings;

    // --- state ---------------------------------------------------------------------------------
    // The voice the next play uses, or none.
    std::shared_ptr<AudioObject> m_nextAudioObjectToPlay;
    // Set while a pause-all holds voices paused.
    bool m_paused = false;
    std::vector<std::shared_ptr<AudioObject>> m_instances;
    engine::Ref<audio::AudioListener> m_audioListener;
    engine::Ref<AudioGroupComponent> m_parentGroupComponent;
    engine::Ref<AudioRandomComponent> m_parentRandomComponent;
    bool m_registeredWithParent = false;
    bool m_initialised = false;

protected:
    AudioPlayerComponent() = default;

    [[nodiscard]] virtual bool HasClip() const = 0;
    // The clip of the play about to start (may draw a random number).
    virtual std::shared_ptr<const audio::AudioClip> PickClip() = 0;
    // Whether a looping voice that has not started yet is taken back like any other.
    [[nodiscard]] virtual bool ReclaimsWaitingLoopingVoices() const = 0;

    // Initialisation on the first frame; the frame pass every frame.
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RegisterWithParents();
    void UnregisterFromParents();
    void CreateVoices();
    void ApplySettings(audio::AudioSource& source) const;
    void FindListener();
    void TrySteal(engine::GameObject* parent);
    // The frame pass over the voices (Update when the player is not resting).
    [[gnu::noinline]] void Pass();
    void UpdateVoice(AudioObject& voice, float dt);
    // Places the voice's object on point (its parent object's position), skipping the work when
    // the last placement still holds.
    static void Follow(AudioObject& voice, engine::GameObject& object,
                       const engine::Vector3& point);
    // Whether the last placement still holds for point, so that Follow would not move the voice.
    [[nodiscard]] static bool FollowHolds(const AudioObject& voice,
                                          const engine::GameObject& object,
                                          const engine::Vector3& point);
    // Whether the voice stands where it follows its parent object to (always, without one).
    [[nodiscard]] static bool Placed(const AudioObject& voice);

    // What the frame pass hands its voices from outside: the parent's volume and pitch, and pan.
    // Compared bit for bit, so that a change of sign or a NaN counts as a change.
    struct Inputs {
        float parentVolume;
        float parentPitch;
        float pan;
        bool randomPan;
        [[nodiscard]] bool Same(const Inputs& other) const;
    };
    [[nodiscard]] Inputs RestingWith() const;
    [[nodiscard]] bool AtRest(const AudioObject& voice) const;
    // Whether every voice that was playing at rest still plays.
    [[nodiscard]] bool StillSounding() const;
    // A request came: the next frame pass runs (the player rejoins the Update pass in its place).
    void Wake();

    // Every voice was at rest at the end of the last frame pass, with these inputs, and no
    // request came since; m_sounding were playing then (voices of m_instances, which only a
    // request or the end of the player changes).
    bool m_resting = false;
    std::vector<const AudioObject*> m_sounding;
    Inputs m_restingWith{};
    // The frame pass's view of the voices, and voices retired while it runs.
    std::vector<AudioObject*> m_pass;
    std::vector<std::shared_ptr<AudioObject>> m_retired;
    bool m_inPass = false;
};

}  // namespace delve
