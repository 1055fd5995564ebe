#pragma once
// Shows a bound number of seconds as a duration text: the short form with m_short, else the
// long one.

#include <cstdint>
#include <string>

#include "core/ui/texts/UIPropertyFormattedText.h"

namespace delve {

class UIPropertySecondsText : public UIPropertyFormattedText<std::int32_t> {
public:
    using UIPropertyFormattedText::UIPropertyFormattedText;

    bool m_short = false;

protected:
    [[nodiscard]] Formatter MakeFormatter() const override;
};

}  // namespace delve
