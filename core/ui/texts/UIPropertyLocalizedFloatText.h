#pragma once
// Shows the localised text of m_key with the bound value, a float (its general decimal text), as
// its one argument; nothing when the key is missing or its text does not fit the argument.

#include <string>

#include "core/ui/texts/UIPropertyFormattedText.h"

namespace delve {

class UIPropertyLocalizedFloatText : public UIPropertyFormattedText<float> {
public:
    using UIPropertyFormattedText::UIPropertyFormattedText;

    std::string m_key;

protected:
    [[nodiscard]] Formatter MakeFormatter() const override;
};

}  // namespace delve
