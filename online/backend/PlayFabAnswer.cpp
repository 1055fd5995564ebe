/*
 * Reads backend answers without trusting their shape. DataOf unwraps a success answer for the
 * command's callback, while ErrorName and FailureText describe a failed one for the queue. Member
 * is the base of the other readers: it accepts a null parent and returns null for it, so lookups
 * can be nested and end in a default. The class holds no state, and its parsed trees live only for
 * the length of a call unless they are moved out to the caller.
 */
#include "online/backend/PlayFabAnswer.h"

#include <utility>

namespace delve {

io::Json PlayFabAnswer::DataOf(std::string_view answer, std::string* problem) {
    // Cleared before parsing, so a text left by an earlier call cannot be taken for this answer's
    // problem.
    if (problem != nullptr) problem->clear();
    io::JsonParseResult parsed = io::ParseJson(answer);
    if (!parsed.ok) {
        if (problem != nullptr) *problem = "the answer is not JSON (" + parsed.error + ")";
        return io::Json::Object();
    }
    // Find is called before the root's kind is known. The choice of text below therefore tests the
    // root first and reports a non-object as such, not as an object lacking "data".
    io::Json* data = parsed.value.Find("data");
    if (data == nullptr || !data->IsObject()) {
        if (problem != nullptr) {
            *problem = !parsed.value.IsObject() ? "the answer is not an object"
                       : data == nullptr        ? "the answer has no \"data\""
                                                : "the answer's \"data\" is not an object";
        }
        return io::Json::Object();
    }
    // The parsed tree ends with this call, so its "data" member is moved out and not copied.
    return std::move(*data);
}

// A failed answer's body may be anything, an HTML page from a proxy for instance. A body that does
// not parse names no error, which the queue treats as an ordinary failure and not as a refusal.
std::string PlayFabAnswer::ErrorName(std::string_view answer) {
    const io::JsonParseResult parsed = io::ParseJson(answer);
    if (!parsed.ok) return std::string();
    return Text(&parsed.value, "error");
}

// The returned views point at string literals, so they stay valid after the call. The phrases
// become part of failure texts handed to error callbacks, so rewording one changes what callers
// receive.
std::string_view PlayFabAnswer::ReasonPhrase(long status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 402:
            return "Payment Required";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 406:
            return "Not Acceptable";
        case 407:
            return "Proxy Authentication Required";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 411:
            return "Length Required";
        case 412:
            return "Precondition Failed";
        case 413:
            return "Request Entity Too Large";
        case 414:
            return "Request-URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 416:
            return "Requested Range Not Satisfiable";
        case 417:
            return "Expectation Failed";
        case 422:
            return "Unprocessable Entity";
        case 426:
            return "Upgrade Required";
        case 428:
            return "Precondition Required";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        case 505:
            return "HTTP Version Not Supported";
        case 300:
            return "Multiple Choices";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 304:
            return "Not Modified";
        case 305:
            return "Use Proxy";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 100:
            return "Continue";
        case 101:
            return "Switching Protocols";
        default:
            return "Unknown";
    }
}

// An error status gives, for example, "503 Service Unavailable", or "599 Unknown" for a status
// without a phrase. Any other outcome has no status to quote and uses the transport's text, with a
// fixed one when that is empty, so the result is never "".
std::string PlayFabAnswer::FailureText(const io::HttpResponse& response) {
    if (response.outcome == io::HttpOutcome::ErrorStatus) {
        return std::to_string(response.status) + " " + std::string(ReasonPhrase(response.status));
    }
    return response.error.empty() ? std::string("HTTP: the request failed") : response.error;
}

// The pointer leads into the caller's tree and is valid only while that tree lives unchanged.
const io::Json* PlayFabAnswer::Member(const io::Json* object, std::string_view key) {
    if (object == nullptr || !object->IsObject()) return nullptr;
    return object->Find(key);
}

std::string PlayFabAnswer::Text(const io::Json* object, std::string_view key) {
    const io::Json* member = Member(object, key);
    return member != nullptr && member->IsString() ? member->Text() : std::string();
}

// Unlike Text, this makes no test of the member's kind; a member that is not a flag is left to
// BoolValue.
bool PlayFabAnswer::Flag(const io::Json* object, std::string_view key) {
    const io::Json* member = Member(object, key);
    return member != nullptr && member->BoolValue();
}

}  // namespace delve
