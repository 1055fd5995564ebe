/*
 * Picks between two TextUtils duration forms for each value, by a flag copied when the formatter
 * is made.
 */
#include "core/ui/texts/UIPropertySecondsText.h"

#include "core/helpers/TextUtils.h"

namespace delve {

UIPropertySecondsText::Formatter UIPropertySecondsText::MakeFormatter() const {
    return [shortForm = m_short](const std::int32_t& value) {
        return shortForm ? TextUtils::FormatSecondsShort(value) : TextUtils::FormatSeconds(value);
    };
}

}  // namespace delve
