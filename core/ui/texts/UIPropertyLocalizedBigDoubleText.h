#pragma once
// Shows the localised text of m_key with the bound value, a big number (its short text at precision
// 2), as its one argument; nothing when the key is missing or its text does not fit the argument.

#include <string>

#include "core/numbers/BigDouble.h"
#include "core/ui/texts/UIPropertyFormattedText.h"

namespace delve {

class UIPropertyLocalizedBigDoubleText : public UIPropertyFormattedText<BigDouble> {
public:
    using UIPropertyFormattedText::UIPropertyFormattedText;

    std::string m_key;

protected:
    [[nodiscard]] Formatter MakeFormatter() const override;
};

}  // namespace delve
