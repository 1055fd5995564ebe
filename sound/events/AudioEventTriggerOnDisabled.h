#pragma once
// A trigger that queues its sound event each time it is disabled (not once the app quits, nor
// without a controller).

#include "sound/events/AudioEventTriggerBase.h"

namespace delve {

class AudioEventTriggerOnDisabled : public AudioEventTriggerBase {
public:
    AudioEventTriggerOnDisabled() = default;
    AudioEventTriggerOnDisabled(const AudioEventTriggerOnDisabled& other) = default;

protected:
    void OnDisable() override { FireAtTeardown(); }
};

}  // namespace delve
