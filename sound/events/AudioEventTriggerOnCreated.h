#pragma once
// A trigger that queues its sound event when it is created.

#include "sound/events/AudioEventTriggerBase.h"

namespace delve {

class AudioEventTriggerOnCreated : public AudioEventTriggerBase {
public:
    AudioEventTriggerOnCreated() = default;
    AudioEventTriggerOnCreated(const AudioEventTriggerOnCreated& other) = default;

protected:
    void Awake() override { Fire(); }
};

}  // namespace delve
