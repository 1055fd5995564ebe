/*
 * Turns each bound 64-bit value into text with std::to_string, capturing no settings.
 */
#include "core/ui/texts/UIPropertyLongText.h"

namespace delve {

UIPropertyLongText::Formatter UIPropertyLongText::MakeFormatter() const {
    return [](const std::int64_t& value) { return std::to_string(value); };
}

}  // namespace delve
