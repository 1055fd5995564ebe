/*
 * Turns each bound int into text with std::to_string, capturing no settings.
 */
#include "core/ui/texts/UIPropertyIntText.h"

namespace delve {

UIPropertyIntText::Formatter UIPropertyIntText::MakeFormatter() const {
    return [](const std::int32_t& value) { return std::to_string(value); };
}

}  // namespace delve
