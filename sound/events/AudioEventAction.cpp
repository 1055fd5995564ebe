/*
 * Names an action through a switch over the enumerators, with a number for anything else.
 */
#include "sound/events/AudioEventAction.h"

namespace delve {

std::string ToString(AUDIOEVENTACTION action) {
    switch (action) {
        case AUDIOEVENTACTION::LoadAsset:
            return "LoadAsset";
        case AUDIOEVENTACTION::UnLoadAsset:
            return "UnLoadAsset";
        case AUDIOEVENTACTION::Play:
            return "Play";
        case AUDIOEVENTACTION::Stop:
            return "Stop";
        case AUDIOEVENTACTION::Pause:
            return "Pause";
        case AUDIOEVENTACTION::StopAll:
            return "StopAll";
        case AUDIOEVENTACTION::PauseAll:
            return "PauseAll";
        case AUDIOEVENTACTION::FloatParameter:
            return "FloatParameter";
    }
    // Each case returns, so only a value cast from outside the enumerators gets here: 8 gives "8".
    // A new enumerator without a case would also come out as its number.
    return std::to_string(static_cast<std::int32_t>(action));
}

}  // namespace delve
