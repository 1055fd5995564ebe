/*
 * Passes errors and warnings on to the platform log, whatever the debug build flag.
 */
#include "core/helpers/Debug.h"

#include "platform/io/Log.h"

namespace delve {

void Debug::LogError(std::string_view text) {
    io::Log::Error(text);
}

void Debug::LogWarning(std::string_view text) {
    io::Log::Warning(text);
}

}  // namespace delve
