#pragma once
// A trigger that queues its sound event when it is destroyed (not once the app quits, nor without a
// controller).

#include "sound/events/AudioEventTriggerBase.h"

namespace delve {

class AudioEventTriggerOnDestruction : public AudioEventTriggerBase {
public:
    AudioEventTriggerOnDestruction() = default;
    AudioEventTriggerOnDestruction(const AudioEventTriggerOnDestruction& other) = default;

protected:
    void OnDestroy() override { FireAtTeardown(); }
};

}  // namespace delve
