#pragma once
// Shows a bound big number as its short text with m_precision.

#include <string>

#include "core/numbers/BigDouble.h"
#include "core/ui/texts/UIPropertyFormattedText.h"

namespace delve {

class UIPropertyBigDoubleText : public UIPropertyFormattedText<BigDouble> {
public:
    using UIPropertyFormattedText::UIPropertyFormattedText;

    int m_precision = 2;

protected:
    [[nodiscard]] Formatter MakeFormatter() const override;
};

}  // namespace delve
