/*
 * Captures a copy of the key and looks the text up anew for each value, so a failed look-up shows
 * as an empty string.
 */
#include "core/ui/texts/UIPropertyLocalizedBigDoubleText.h"

#include "core/localisation/LocalizationService.h"
#include "core/numbers/BigString.h"

namespace delve {

UIPropertyLocalizedBigDoubleText::Formatter UIPropertyLocalizedBigDoubleText::MakeFormatter()
    const {
    return [key = m_key](const BigDouble& value) {
        return LocalizationService::Instance()
            .Text(key, {BigString::ToString(value, 2)})
            .value_or(std::string());
    };
}

}  // namespace delve
