/*
 * Events only store an input value, and Update writes to the mixer once per frame, so of several
 * events between two frames only the last one counts.
 */
#include "sound/players/AudioMixParameter.h"

#include "platform/engine/time/Time.h"
#include "sound/AudioController.h"
#include "sound/events/IEvent.h"
#include "sound/players/ParameterSlew.h"

namespace delve {

void AudioMixParameter::Awake() {
    // Both values start equal, so slewing has nothing to do until an event arrives.
    m_inputFloatParameter = m_defaultValue;
    m_currentValue = m_defaultValue;
}

void AudioMixParameter::OnEnable() {
    AudioController::RegisterListener(this, m_audioEventName);
}

void AudioMixParameter::OnDisable() {
    if (AudioController::Instance() != nullptr) {
        AudioController::UnregisterListener(this, m_audioEventName);
    }
}

bool AudioMixParameter::HandleEvent(const IEvent& event) {
    m_inputFloatParameter = event.GetAudioFloatParameter();
    return true;
}

void AudioMixParameter::Update() {
    float value = 0.0f;
    switch (m_interpolationMode) {
        case AUDIOPARAMMODE::Slew:
            // The step is limited by rate times frame time: at a rate of 2 and a frame of 0.1 s,
            // by 0.2.
            m_currentValue =
                ParameterSlew::MoveTowards(m_currentValue, m_inputFloatParameter,
                                           m_interpolationRate * engine::Time::deltaTime());
            value = m_currentValue;
            break;
        case AUDIOPARAMMODE::None:
            value = m_inputFloatParameter;
            break;
        default:
            return;
    }
    // Checked after the slew step, so the value keeps moving while no mixer is set.
    if (!audioMixer) return;
    for (const AudioMixCurve& curve : audioMixCurves) {
        audioMixer->SetFloat(curve.exposedMixerParameterName, curve.parameterCurve.Evaluate(value));
    }
}

}  // namespace delve
