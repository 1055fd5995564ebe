#pragma once
// A trigger that queues its sound event each time it is enabled.

#include "sound/events/AudioEventTriggerBase.h"

namespace delve {

class AudioEventTriggerOnEnabled : public AudioEventTriggerBase {
public:
    AudioEventTriggerOnEnabled() = default;
    AudioEventTriggerOnEnabled(const AudioEventTriggerOnEnabled& other) = default;

protected:
    void OnEnable() override { Fire(); }
};

}  // namespace delve
