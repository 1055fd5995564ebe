#pragma once
// A trigger that queues its sound event on its first frame.

#include "sound/events/AudioEventTriggerBase.h"

namespace delve {

class AudioEventTriggerOnFirstFrame : public AudioEventTriggerBase {
public:
    AudioEventTriggerOnFirstFrame() = default;
    AudioEventTriggerOnFirstFrame(const AudioEventTriggerOnFirstFrame& other) = default;

protected:
    void Start() override { Fire(); }
};

}  // namespace delve
