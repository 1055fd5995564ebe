#pragma once
// Shows a bound int in decimal digits (a leading minus for negatives, no grouping).

#include <cstdint>
#include <string>

#include "core/ui/texts/UIPropertyFormattedText.h"

namespace delve {

class UIPropertyIntText : public UIPropertyFormattedText<std::int32_t> {
public:
    using UIPropertyFormattedText::UIPropertyFormattedText;

protected:
    [[nodiscard]] Formatter MakeFormatter() const override;
};

}  // namespace delve
