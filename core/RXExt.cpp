/*
 * The non-template half of ToEnum: blanks are trimmed by the TSV parser's rule, and both failures
 * raise std::invalid_argument quoting the text as the caller gave it, untrimmed.
 */
#include "core/RXExt.h"

#include "core/TSVParser.h"

namespace delve {

std::string_view RXExt::TrimBlanks(std::string_view text) {
    return TSVParser::Trim(text);
}

void RXExt::ThrowNotAMember(std::string_view text) {
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

void RXExt::ThrowOutOfRange(std::string_view text) {
    throw std::invalid_argument("Requested value '" + std::string(text) +
                                "' is outside the values of the enumeration.");
}

}  // namespace delve
