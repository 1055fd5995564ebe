/*
 * Words the two error messages that the Get template logs before it returns the caller's default;
 * a field that is merely absent reaches neither.
 */
#include "core/config/JSONConverter.h"

namespace delve {

void JSONConverter::LogIncompatible(std::string_view name, io::JsonKind expected,
                                    io::JsonKind actual) {
    io::Log::Error("Tried to get field '" + std::string(name) + "' as " +
                   std::string(io::KindName(expected)) + ", but it is incompatible (" +
                   std::string(io::KindName(actual)) + "). Returning default value.");
}

// Get calls this after leaving its try block, so an exception from the default callback that
// follows reaches the caller.
void JSONConverter::LogConversionError(std::string_view name, std::string_view message) {
    io::Log::Error("Exception during converting '" + std::string(name) +
                   "' e:  " + std::string(message) + ". Returning default value.");
}

}  // namespace delve
