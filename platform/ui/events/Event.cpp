/*
 * Turns a listener's captured exception into one error line with the event name, the source if
 * given and the reason.
 */
#include "platform/ui/events/Event.h"

#include <stdexcept>

namespace delve::ui::detail {

void LogListenerError(std::string_view eventName, std::string_view source,
                      std::exception_ptr error) {
    std::string what = "unknown error";
    try {
        // Rethrowing gives access to the message; anything not derived from std::exception keeps
        // "unknown error".
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string message = "A listener of ";
    message.append(eventName);
    if (!source.empty()) {
        message.append(" on ");
        message.append(source);
    }
    message.append(" failed: ");
    message.append(what);
    io::Log::Error(message);
}

}  // namespace delve::ui::detail
