/*
 * Gives each voice event the name of its enumerator as a view of a string literal, which stays
 * valid for the whole run. A value outside the enumeration yields "Unknown" instead of failing.
 */
#include "platform/audio/AudioVoiceState.h"

namespace delve::audio {

std::string_view ToString(AudioVoiceEvent event) {
    switch (event) {
        case AudioVoiceEvent::Started:
            return "Started";
        case AudioVoiceEvent::Stopped:
            return "Stopped";
        case AudioVoiceEvent::Paused:
            return "Paused";
        case AudioVoiceEvent::Resumed:
            return "Resumed";
        case AudioVoiceEvent::Ended:
            return "Ended";
        case AudioVoiceEvent::Seeked:
            return "Seeked";
        case AudioVoiceEvent::Changed:
            return "Changed";
    }
    return "Unknown";
}

}  // namespace delve::audio
