/*
 * Captures a copy of the key and fetches the localised text for each value, an empty result
 * becoming an empty string.
 */
#include "core/ui/texts/UIPropertyLocalizedIntText.h"

#include "core/localisation/LocalizationService.h"

namespace delve {

UIPropertyLocalizedIntText::Formatter UIPropertyLocalizedIntText::MakeFormatter() const {
    return [key = m_key](const std::int32_t& value) {
        return LocalizationService::Instance()
            .Text(key, {std::to_string(value)})
            .value_or(std::string());
    };
}

}  // namespace delve
