#pragma once
// Shows the localised text of m_key with the bound value, an int, as its one argument; nothing
// when the key is missing or its text does not fit the argument.

#include <cstdint>
#include <string>

#include "core/ui/texts/UIPropertyFormattedText.h"

namespace delve {

class UIPropertyLocalizedIntText : public UIPropertyFormattedText<std::int32_t> {
public:
    using UIPropertyFormattedText::UIPropertyFormattedText;

    std::string m_key;

protected:
    [[nodiscard]] Formatter MakeFormatter() const override;
};

}  // namespace delve
