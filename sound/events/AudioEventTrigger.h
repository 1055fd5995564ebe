#pragma once
// A trigger that queues its sound event at the one moment chosen by m_audioEventTrigger.

#include <cstdint>

#include "sound/events/AudioEventTriggerBase.h"

namespace delve {

enum class AUDIOEVENTTRIGGER : std::int32_t {
    OnFirstFrame = 0,
    OnCreated = 1,
    OnEnabled = 2,
    OnDisabled = 3,
    OnDestruction = 4,
};

class AudioEventTrigger : public AudioEventTriggerBase {
public:
    AudioEventTrigger() = default;
    AudioEventTrigger(const AudioEventTrigger& other) = default;

    AUDIOEVENTTRIGGER m_audioEventTrigger = AUDIOEVENTTRIGGER::OnEnabled;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace delve
