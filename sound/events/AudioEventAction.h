#pragma once
// What a listener does with a sound event.

#include <cstdint>
#include <string>

namespace delve {

enum class AUDIOEVENTACTION : std::int32_t {
    LoadAsset = 0,       // load the sound objects of the listener's resource loaders
    UnLoadAsset = 1,     // destroy what those loaders loaded
    Play = 2,            // start a voice
    Stop = 3,            // stop (or fade out) the voices of the event's parent object
    Pause = 4,           // pause the voices of the event's parent object
    StopAll = 5,         // stop every voice
    PauseAll = 6,        // pause every playing voice, or resume them
    FloatParameter = 7,  // carry a float value to mixer parameters
};

// The member's name ("Play"); a value without a member as its decimal number.
[[nodiscard]] std::string ToString(AUDIOEVENTACTION action);

}  // namespace delve
