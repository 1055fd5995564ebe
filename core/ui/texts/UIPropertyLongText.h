#pragma once
// Shows a bound long in decimal digits (a leading minus for negatives, no grouping).

#include <cstdint>
#include <string>

#include "core/ui/texts/UIPropertyFormattedText.h"

namespace delve {

class UIPropertyLongText : public UIPropertyFormattedText<std::int64_t> {
public:
    using UIPropertyFormattedText::UIPropertyFormattedText;

protected:
    [[nodiscard]] Formatter MakeFormatter() const override;
};

}  // namespace delve
