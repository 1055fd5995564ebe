/*
 * Stores a copy of the given characters and raises the write count.
 */
#include "platform/ui/Text.h"

namespace delve::ui {

void Text::SetText(std::string_view text) {
    m_text.assign(text);
    ++m_writes;
}

}  // namespace delve::ui
