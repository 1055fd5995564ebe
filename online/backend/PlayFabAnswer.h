#pragma once
// What the backend client takes from an answer. A success answer is a JSON object whose member
// "data" is handed to the command's callback; an answer that does not parse (the parser's depth
// limit of 64 included), is not an object, or has no "data" object hands an empty object
// instead, so every reader falls back to its defaults. A failed exchange is described by one
// text: the status and its standard reason phrase ("400 Bad Request") for an error status, the
// transport's own text otherwise (a time-out, a refused or broken connection, an answer over the
// size limit); of the body of a failed answer only its error name is read, and only for a
// command that expects a refusal by name (PlayFabCommand::Refusals).
//
// The readers below take one member of an object each, with the default for a missing member or
// a member of another kind; they never throw.

#include <string>
#include <string_view>

#include "platform/io/HttpResponse.h"
#include "platform/io/Json.h"

namespace delve {

class PlayFabAnswer {
public:
    PlayFabAnswer() = delete;

    // The answer's "data" object, or an empty object. `problem`, when given, is set to why the
    // answer had none ("" when it had one); it never quotes the answer.
    [[nodiscard]] static io::Json DataOf(std::string_view answer, std::string* problem = nullptr);
    // The error name ("error", a text) of a failed answer's body; "" when it names none.
    [[nodiscard]] static std::string ErrorName(std::string_view answer);
    // The failure text of an exchange that did not succeed.
    [[nodiscard]] static std::string FailureText(const io::HttpResponse& response);
    // The standard reason phrase of a status ("Bad Request" for 400); "Unknown" for others.
    [[nodiscard]] static std::string_view ReasonPhrase(long status);

    // The member of an object; null for a missing member or when `object` is not an object.
    [[nodiscard]] static const io::Json* Member(const io::Json* object, std::string_view key);
    // A text member; "" when missing or not a text.
    [[nodiscard]] static std::string Text(const io::Json* object, std::string_view key);
    // A flag member; false when missing or not a flag.
    [[nodiscard]] static bool Flag(const io::Json* object, std::string_view key);
};

}  // namespace delve
