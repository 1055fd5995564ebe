/*
 * Formats each value through BigString, with the precision captured by copy when the formatter is
 * made.
 */
#include "core/ui/texts/UIPropertyBigDoubleText.h"

#include "core/numbers/BigString.h"

namespace delve {

UIPropertyBigDoubleText::Formatter UIPropertyBigDoubleText::MakeFormatter() const {
    return [precision = m_precision](const BigDouble& value) {
        return BigString::ToString(value, precision);
    };
}

}  // namespace delve
