/*
 * Captures a copy of the key and asks the localisation service again for each value, turning a
 * result without text into an empty string.
 */
#include "core/ui/texts/UIPropertyLocalizedFloatText.h"

#include "core/localisation/LocalizationService.h"
#include "core/numbers/NumberFormat.h"

namespace delve {

UIPropertyLocalizedFloatText::Formatter UIPropertyLocalizedFloatText::MakeFormatter() const {
    return [key = m_key](const float& value) {
        return LocalizationService::Instance()
            .Text(key, {NumberFormat::FormatGeneral(value)})
            .value_or(std::string());
    };
}

}  // namespace delve
