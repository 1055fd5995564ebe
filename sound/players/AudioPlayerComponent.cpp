#include "sound/players/AudioPlayerComponent.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/time/Time.h"
#include "sound/players/AudioGroupComponent.h"
#include "sound/players/AudioLevels.h"
#include "sound/players/AudioRandomComponent.h"

namespace delve {

using audio::AudioSource;
using engine::GameObject;
using State = AudioObject::AUDIOSTATE;

AudioPlayerComponent::~AudioPlayerComponent() = default;

// --- life cycle --------------------------------------------------------------------------------

void AudioPlayerComponent::Start() {
    RegisterWithParents();
    CreateVoices();
    if (!m_instances.empty()) m_nextAudioObjectToPlay = m_instances.front();
    FindListener();
    if (m_settings.playOnInit) Play(nullptr);
    m_initialised = true;
}

void AudioPlayerComponent::OnEnable() {
    if (m_initialised && !m_registeredWithParent) RegisterWithParents();
}

void AudioPlayerComponent::OnDisable() {
    UnregisterFromParents();
}

void AudioPlayerComponent::OnDestroy() {
    UnregisterFromParents();
    // The frame pass walks the voices by plain pointer: they stay alive until it is over.
    if (m_inPass) {
        for (auto& voice : m_instances) m_retired.push_back(std::move(voice));
    }
    m_instances.clear();
    m_sounding.clear();
    m_resting = false;
    m_nextAudioObjectToPlay.reset();
}

void AudioPlayerComponent::RegisterWithParents() {
    GameObject* parentObject = gameObject().parent();
    if (parentObject == nullptr) return;
    AudioGroupComponent* group = parentObject->GetComponent<AudioGroupComponent>();
    m_parentGroupComponent = group;
    if (group != nullptr && group->RegisterComponent(gameObject())) m_registeredWithParent = true;
    AudioRandomComponent* random = parentObject->GetComponent<AudioRandomComponent>();
    m_parentRandomComponent = random;
    if (random != nullptr && random->RegisterComponent(gameObject())) m_registeredWithParent = true;
}

void AudioPlayerComponent::UnregisterFromParents() {
    GameObject* parentObject = gameObject().parent();
    if (parentObject == nullptr) return;
    if (auto* group = parentObject->GetComponent<AudioGroupComponent>()) {
        if (group->UnRegisterComponent(gameObject())) {
            m_registeredWithParent = false;
            m_parentGroupComponent = nullptr;
        }
    }
    if (auto* random = parentObject->GetComponent<AudioRandomComponent>()) {
        if (random->UnRegisterComponent(gameObject())) {
            m_registeredWithParent = false;
            m_parentRandomComponent = nullptr;
        }
    }
}

void AudioPlayerComponent::CreateVoices() {
    const int count = std::max(m_maxInstances, 0);
    m_instances.reserve(static_cast<std::size_t>(count));
    for (int n = 1; n <= count; ++n) {
        GameObject& object = GameObject::Create("[AudioSource " + std::to_string(n) + "] ");
        AudioSource& source = object.AddComponent<AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetVolume(1.0f);
        source.SetPitch(1.0f);
        source.SetOutputAudioMixerGroup(m_output);
        object.SetParent(&gameObject(), true);

        auto voice = std::make_shared<AudioObject>();
        voice->sceneObject = &object;
        voice->audioSource = &source;
        voice->audioState = State::Waiting;
        m_resting = false;
        object.SetActive(false);
        ApplySettings(source);
        m_instances.push_back(std::move(voice));
    }
}

void AudioPlayerComponent::ApplySettings(AudioSource& source) const {
    const AudioObjectPositioning& p = *m_positioning;
    source.SetPriority(m_priority);
    source.SetIgnoreListenerVolume(m_settings.ignoreListenerVolume);
    source.SetIgnoreListenerPause(m_settings.ignoreListenerPause);
    source.SetBypassEffects(m_settings.bypassEffects);
    source.SetBypassListenerEffects(m_settings.bypassListenerEffects);
    source.SetBypassReverbZones(m_settings.bypassReverbZones);
    source.SetLoop(m_settings.loop);
    source.SetMute(m_settings.mute);
    source.SetDopplerLevel(p.dopplerLevel);
    source.SetSpatialBlend(p.spatialBlend);
    source.SetSpread(p.spread);
    source.SetMinDistance(p.minDistance);
    source.SetMaxDistance(p.maxDistance);
    switch (p.volumeRolloff) {
        case AudioObjectPositioning::VOLUMEROLLOFF::LogarithmicRolloff:
            source.SetRolloffMode(audio::AudioRolloffMode::Logarithmic);
            break;
        case AudioObjectPositioning::VOLUMEROLLOFF::LinearRolloff:
            source.SetRolloffMode(audio::AudioRolloffMode::Linear);
            break;
        case AudioObjectPositioning::VOLUMEROLLOFF::Custom:
            source.SetRolloffMode(audio::AudioRolloffMode::Custom);
            source.SetCustomRolloffCurve(p.customVolumeRolloff);
            break;
    }
    if (p.useReverbMixCustomCurve) source.SetReverbZoneMixCurve(p.customReverbZoneMixCurve);
    if (p.useSpatialBlendCurve) source.SetSpatialBlendCurve(p.customSpatialBlendCurve);
    if (p.useSpreadCustomCurve) source.SetSpreadCurve(p.customSpreadCurve);
}

void AudioPlayerComponent::FindListener() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return;
    for (audio::AudioListener* listener : engine->FindObjectsOfType<audio::AudioListener>()) {
        if (listener->enabled()) {
            m_audioListener = listener;
            return;
        }
    }
}

// --- requests ----------------------------------------------------------------------------------

void AudioPlayerComponent::TrySteal(GameObject* parent) {
    audio::AudioListener* listener = m_audioListener.Get();
    VoiceStealing::Context context;
    context.listenerKnown = listener != nullptr;
    if (listener != nullptr) {
        const engine::Vector3 ear = listener->transform().position();
        context.distanceToListener = [ear](const AudioObject& voice) {
            const GameObject* object = voice.sceneObject.Get();
            return object != nullptr
                       ? engine::Vector3::Distance(ear, object->transform().position())
                       : 0.0f;
        };
        if (parent != nullptr) {
            context.newSoundDistance =
                engine::Vector3::Distance(ear, parent->transform().position());
        }
    }
    std::shared_ptr<AudioObject> stolen =
        VoiceStealing::Choose(m_instances, m_stealingBehaviour, context);
    if (!stolen) return;
    if (AudioSource* source = stolen->audioSource.Get()) source->Stop();
    m_nextAudioObjectToPlay = std::move(stolen);
}

void AudioPlayerComponent::Play(GameObject* parent) {
    Wake();
    if (!m_nextAudioObjectToPlay && !m_instances.empty()) TrySteal(parent);
    if (!m_nextAudioObjectToPlay) return;
    AudioObject& voice = *m_nextAudioObjectToPlay;
    GameObject* object = voice.sceneObject.Get();
    if (!HasClip() || object == nullptr) return;

    object->SetActive(true);
    voice.initTime = audio::AudioSystem::CurrentDspTime();
    voice.parentObject = parent;

    AudioSource* source = voice.audioSource.Get();
    std::shared_ptr<const audio::AudioClip> clip = PickClip();
    engine::Random& random = engine::Random::Current();
    if (source != nullptr) {
        source->SetClip(clip);
        if (m_settings.randomiseStartSeekTime && clip) {
            source->SetTime(random.Range(0.0f, clip->length()));
        }
    }
    voice.targetVolume =
        m_randomiseVolume ? AudioLevels::Clamp01(random.Range(m_minVolume, m_maxVolume)) : m_volume;
    voice.targetPitch =
        m_randomisePitch ? AudioLevels::ClampPitch(random.Range(m_minPitch, m_maxPitch)) : m_pitch;
    voice.realPitch = voice.targetPitch * m_parentPitch * voice.setPitch;
    if (m_positioning->randomisePanStereo) {
        const float pan = random.Range(std::clamp(m_positioning->minRandomPan, -1.0f, 1.0f),
                                       std::clamp(m_positioning->maxRandomPan, -1.0f, 1.0f));
        if (source != nullptr) source->SetPanStereo(pan);
    }
    if (m_fadeInTime > 0.0f) {
        if (source != nullptr) source->SetVolume(0.0f);
        voice.realVolume = 0.0f;
        voice.curveFadeModifier = 0.0f;
        voice.audioState = State::FadeIn;
    } else {
        voice.realVolume = voice.targetVolume * m_parentVolume * voice.setVolume;
        if (source != nullptr) source->SetVolume(voice.realVolume);
        voice.audioState = State::Playing;
    }
    if (source != nullptr && source->clip()) source->Play();
    m_nextAudioObjectToPlay.reset();
}

void AudioPlayerComponent::Stop(GameObject* parent) {
    Wake();
    for (const auto& voice : m_instances) {
        if (voice->parentObject.Get() != parent) continue;
        AudioSource* source = voice->audioSource.Get();
        if (source == nullptr || !source->isPlaying()) continue;
        if (m_fadeOutTime > 0.0f) {
            voice->currentTimeFading = 0.0f;
            voice->audioState = State::FadeOut;
            if (parent != nullptr) voice->curveFadeModifier = 1.0f;
        } else {
            source->Stop();
        }
    }
}

void AudioPlayerComponent::StopAll() {
    for (const auto& voice : m_instances) {
        if (AudioSource* source = voice->audioSource.Get()) source->Stop();
    }
}

void AudioPlayerComponent::Pause(GameObject* parent) {
    Wake();
    for (const auto& voice : m_instances) {
        if (voice->parentObject.Get() != parent) continue;
        voice->audioState = State::Paused;
        if (AudioSource* source = voice->audioSource.Get()) source->Pause();
    }
}

// A resume ends the pause-all: it clears the marks and the flag, so the next call pauses again
// and a voice marked long ago (since stopped, or taken by a new play) is never started again.
void AudioPlayerComponent::PauseAll() {
    Wake();
    if (!m_paused) {
        bool any = false;
        for (const auto& voice : m_instances) {
            AudioSource* source = voice->audioSource.Get();
            if (source == nullptr || !source->isPlaying()) continue;
            voice->windowFocusPause = true;
            source->Pause();
            voice->audioState = State::Paused;
            any = true;
        }
        if (any) m_paused = true;
        return;
    }
    for (const auto& voice : m_instances) {
        if (!voice->windowFocusPause) continue;
        voice->windowFocusPause = false;
        if (voice->audioState != State::Paused) continue;
        if (GameObject* object = voice->sceneObject.Get()) object->SetActive(true);
        if (AudioSource* source = voice->audioSource.Get()) source->Play();
        voice->audioState = State::Playing;
    }
    m_paused = false;
}

void AudioPlayerComponent::SetVolume(float volume) {
    Wake();
    for (const auto& voice : m_instances) {
        if (voice->parentObject.Get() == nullptr) voice->setVolume = volume;
    }
}

void AudioPlayerComponent::SetPitch(float pitch) {
    Wake();
    for (const auto& voice : m_instances) {
        if (voice->parentObject.Get() == nullptr) voice->setPitch = pitch;
    }
}

// --- frame pass --------------------------------------------------------------------------------

void AudioPlayerComponent::Update() {
    // A player whose voices have all been taken back, wait for a first play that a looping sound
    // never had, or play on at the level and place the last pass gave them, has nothing to do
    // until a request comes, what it hands its voices changes, a followed object moves or a
    // playing sound ends. Most players rest most frames: this test is kept apart from the pass
    // so that it costs little.
    if (m_resting && RestingWith().Same(m_restingWith) && (m_sounding.empty() || StillSounding())) {
        return;
    }
    Pass();
}

void AudioPlayerComponent::Pass() {
    const float dt = engine::Time::deltaTime();
    // The voices as they are now, by plain pointer into a list kept from frame to frame: a hook
    // that a voice's update sets off (its object turned off) may start a play, which reorders the
    // list, or end the player, which retires the voices until the pass is over.
    m_pass.clear();
    for (const auto& voice : m_instances) m_pass.push_back(voice.get());
    m_inPass = true;
    for (AudioObject* voice : m_pass) {
        if (voice->audioState != State::Stopped) UpdateVoice(*voice, dt);
    }
    m_inPass = false;
    m_retired.clear();
    m_resting = true;
    m_sounding.clear();
    bool silent = true;
    for (const auto& voice : m_instances) {
        if (!AtRest(*voice)) {
            m_resting = false;
            break;
        }
        if (voice->audioState == State::Playing) m_sounding.push_back(voice.get());
        if (voice->audioState != State::Stopped) silent = false;
    }
    m_restingWith = RestingWith();
    // With every voice taken back, only a request can give the pass work again: until one
    // comes, the player is left out of the engine's Update pass.
    if (m_resting && silent) SetUpdatePaused(true);
}

void AudioPlayerComponent::Wake() {
    m_resting = false;
    if (updatePaused()) SetUpdatePaused(false);
}

AudioPlayerComponent::Inputs AudioPlayerComponent::RestingWith() const {
    return {m_parentVolume, m_parentPitch, m_positioning->panStereo,
            m_positioning->randomisePanStereo};
}

bool AudioPlayerComponent::Inputs::Same(const Inputs& other) const {
    return std::bit_cast<std::uint32_t>(parentVolume) ==
               std::bit_cast<std::uint32_t>(other.parentVolume) &&
           std::bit_cast<std::uint32_t>(parentPitch) ==
               std::bit_cast<std::uint32_t>(other.parentPitch) &&
           std::bit_cast<std::uint32_t>(pan) == std::bit_cast<std::uint32_t>(other.pan) &&
           randomPan == other.randomPan;
}

// A voice whose frame pass changes nothing while the player's inputs stay the same: one taken back;
// a looping voice of a player that keeps such voices waiting, which only gets its pitch and pan;
// or one playing whose source already has the volume the pass gives it (pitch and pan are given
// every pass, so they hold already) and that stands where it follows its parent object to, until
// its sound ends or that object moves.
bool AudioPlayerComponent::AtRest(const AudioObject& voice) const {
    if (voice.audioState == State::Stopped) return true;
    const AudioSource* source = voice.audioSource.Get();
    if (voice.audioState == State::Playing) {
        if (source == nullptr) return voice.parentObject.Get() == nullptr;
        const float level =
            AudioLevels::Clamp01(voice.targetVolume * m_parentVolume * voice.setVolume);
        return source->isPlaying() &&
               std::bit_cast<std::uint32_t>(voice.realVolume) ==
                   std::bit_cast<std::uint32_t>(level) &&
               std::bit_cast<std::uint32_t>(source->volume()) ==
                   std::bit_cast<std::uint32_t>(level) &&
               Placed(voice);
    }
    if (voice.audioState != State::Waiting || voice.parentObject.Get() != nullptr) return false;
    return source == nullptr ||
           (source->loop() && !source->isPlaying() && !ReclaimsWaitingLoopingVoices());
}

bool AudioPlayerComponent::StillSounding() const {
    for (const AudioObject* voice : m_sounding) {
        const AudioSource* source = voice->audioSource.Get();
        if (source != nullptr && !source->isPlaying()) return false;
        if (!Placed(*voice)) return false;
    }
    return true;
}

// Setting a world position maps it through the inverse of every transform above the voice, which
// depends only on their local values: while the pose of the voice's own parent keeps its stamp
// (nothing above it changed) and the point is the same to the bit, the answer is too, and the
// voice, still at the local position that answer gave, would not move.
bool AudioPlayerComponent::FollowHolds(const AudioObject& voice, const GameObject& object,
                                       const engine::Vector3& point) {
    const engine::Transform& transform = object.transform();
    const engine::Transform* holder = transform.parent();
    return holder != nullptr && holder == voice.followHolder &&
           holder->poseStamp() == voice.followStamp &&
           engine::Vector3::SameBits(point, voice.followPoint) &&
           engine::Vector3::SameBits(transform.localPosition(), voice.followLocal);
}

bool AudioPlayerComponent::Placed(const AudioObject& voice) {
    const GameObject* parent = voice.parentObject.Get();
    if (parent == nullptr) return true;
    const GameObject* object = voice.sceneObject.Get();
    return object == nullptr || FollowHolds(voice, *object, parent->transform().position());
}

void AudioPlayerComponent::Follow(AudioObject& voice, GameObject& object,
                                  const engine::Vector3& point) {
    if (FollowHolds(voice, object, point)) return;
    engine::Transform& transform = object.transform();
    const engine::Transform* holder = transform.parent();
    transform.SetPosition(point);
    voice.followHolder = holder;
    voice.followStamp = holder != nullptr ? holder->poseStamp() : 0;
    voice.followPoint = point;
    voice.followLocal = transform.localPosition();
}

void AudioPlayerComponent::UpdateVoice(AudioObject& voice, float dt) {
    AudioSource* source = voice.audioSource.Get();

    // 1. Volume by state.
    if (source != nullptr) {
        const float level = voice.targetVolume * m_parentVolume * voice.setVolume;
        switch (voice.audioState) {
            case State::FadeIn:
                if (voice.curveFadeModifier < 1.0f) {
                    voice.curveFadeModifier = m_fadeInCurve.Evaluate(voice.currentTimeFading);
                    voice.realVolume = AudioLevels::Clamp01(level * voice.curveFadeModifier);
                    source->SetVolume(voice.realVolume);
                    voice.currentTimeFading += dt;
                } else {
                    voice.currentTimeFading = 0.0f;
                    voice.audioState = State::Playing;
                }
                break;
            case State::FadeOut:
                if (voice.curveFadeModifier > 0.0f) {
                    voice.curveFadeModifier = m_fadeOutCurve.Evaluate(voice.currentTimeFading);
                    voice.realVolume = AudioLevels::Clamp01(level * voice.curveFadeModifier);
                    source->SetVolume(voice.realVolume);
                    voice.currentTimeFading += dt;
                } else {
                    voice.currentTimeFading = 0.0f;
                    voice.audioState = State::Stopped;
                    voice.realVolume = 0.0f;
                    source->SetVolume(0.0f);
                    source->Stop();
                }
                break;
            case State::Playing:
                voice.realVolume = AudioLevels::Clamp01(level);
                source->SetVolume(voice.realVolume);
                break;
            case State::Paused:
            case State::Waiting:
            case State::Stopped:
                break;
        }
    }

    // 2. Position and pan.
    GameObject* object = voice.sceneObject.Get();
    if (GameObject* parent = voice.parentObject.Get()) {
        if (object != nullptr) Follow(voice, *object, parent->transform().position());
        if (source != nullptr) source->SetPanStereo(m_positioning->panStereo);
    } else if (!m_positioning->randomisePanStereo && source != nullptr) {
        source->SetPanStereo(m_positioning->panStereo);
    }

    if (source == nullptr) return;

    // 3. Pitch.
    voice.realPitch = AudioLevels::ClampPitch(m_parentPitch * voice.targetPitch * voice.setPitch);
    source->SetPitch(voice.realPitch);

    // 4. Take the voice back once its sound has ended. A looping voice of a single-clip player
    // that never started keeps waiting; one that was stopped is taken back like any other, so a
    // player that may not steal does not go silent for good.
    const bool waitingLoop = source->loop() && voice.audioState == State::Waiting;
    if (!source->isPlaying() && voice.audioState != State::Paused &&
        (ReclaimsWaitingLoopingVoices() || !waitingLoop)) {
        voice.audioState = State::Stopped;
        if (object != nullptr) object->SetActive(false);
        if (!m_nextAudioObjectToPlay) {
            const auto held = std::find_if(m_instances.begin(), m_instances.end(),
                                           [&](const auto& v) { return v.get() == &voice; });
            if (held != m_instances.end()) m_nextAudioObjectToPlay = *held;
        }
    }
}

}  // namespace delve
