/*
 * Turns exceptions that streams could not deliver into error log lines, and swallows any failure
 * of the logging itself.
 */
#include "platform/rx/Observer.h"

#include <string>

#include "platform/io/Log.h"

namespace delve::rx::detail {
namespace {

std::string Describe(std::exception_ptr error) {
    // Checked first because rethrowing a null exception_ptr is undefined behaviour.
    if (!error) return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace

void LogSubscriberThrew(std::exception_ptr error) noexcept {
    try {
        io::Log::Error("rx: a subscriber threw: " + Describe(error));
    } catch (...) {
        // Logging must never take the stream down.
    }
}

void LogUnhandledError(std::exception_ptr error) noexcept {
    // Building the message can allocate and throw, and an exception leaving a noexcept function
    // would terminate the program.
    try {
        io::Log::Error("rx: a stream ended with an error nobody handled: " + Describe(error));
    } catch (...) {
    }
}

}  // namespace delve::rx::detail
