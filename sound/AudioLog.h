#pragma once
// The log of the sound layer: warnings and errors go to the engine log with a coloured prefix
// that is part of the text; the debug level prints nothing.

#include <string_view>

namespace delve {

class AudioLog {
public:
    static constexpr std::string_view kWarningPrefix = "<color=yellow>[AUDIO] - </color>";
    static constexpr std::string_view kErrorPrefix = "<color=red>[AUDIO] - </color>";

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
};

}  // namespace delve
