#pragma once
// Drives exposed parameters of an audio mixer from sound events: it listens under an event name,
// takes each event's float value as its input (whatever the action; events without a value carry
// 1.0), and every frame maps its value (the input at once, or slewed towards it at a fixed rate)
// through one curve per parameter onto the mixer.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioCurve.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/scene/Behaviour.h"
#include "sound/events/IEventListener.h"

namespace delve {

class AudioMixParameter : public engine::Behaviour, public IEventListener {
public:
    enum class AUDIOPARAMMODE : std::int32_t {
        None = 0,  // the input applies at once
        Slew = 1,  // the value moves towards the input at m_interpolationRate per second
    };

    struct AudioMixCurve {
        audio::AudioCurve parameterCurve;
        std::string exposedMixerParameterName;
    };

    AudioMixParameter() = default;
    AudioMixParameter(const AudioMixParameter& other) = default;

    bool HandleEvent(const IEvent& event) override;
    [[nodiscard]] std::string_view ListenerTypeName() const override { return "AudioMixParameter"; }

    // Editor settings.
    std::shared_ptr<audio::AudioMixer> audioMixer;
    std::string m_audioEventName;
    float m_defaultValue = 0.0f;
    std::vector<AudioMixCurve> audioMixCurves;
    AUDIOPARAMMODE m_interpolationMode = AUDIOPARAMMODE::None;
    float m_interpolationRate = 0.0f;

    // The last value received and the slewed value.
    float m_inputFloatParameter = 0.0f;
    float m_currentValue = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace delve
