/*
 * Joins prefix and text into a string of its own before logging at the matching level; Log
 * discards its text.
 */
#include "sound/AudioLog.h"

#include <string>

#include "platform/io/Log.h"

namespace delve {

void AudioLog::Log(std::string_view text) {
    (void)text;
}

void AudioLog::LogWarning(std::string_view text) {
    std::string line(kWarningPrefix);
    line.append(text);
    io::Log::Warning(line);
}

void AudioLog::LogError(std::string_view text) {
    std::string line(kErrorPrefix);
    line.append(text);
    io::Log::Error(line);
}

}  // namespace delve
