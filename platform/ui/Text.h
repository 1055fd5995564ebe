#pragma once
// A text element: the text, its size and its placement in the element's rect. It counts how often
// its text was written, so tests can tell that texts are rewritten only when their value changes.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace delve::ui {

class Text : public Graphic {
public:
    Text() = default;
    explicit Text(std::string text) : m_text(std::move(text)) {}
    Text(const Text&) = default;

    [[nodiscard]] const std::string& text() const { return m_text; }
    // Every call counts as a write, even one with the same text.
    void SetText(std::string_view text);
    [[nodiscard]] std::uint64_t writeCount() const { return m_writes; }

    [[nodiscard]] int fontSize() const { return m_fontSize; }
    // Sizes below 1 count as 1.
    void SetFontSize(int size) { m_fontSize = size < 1 ? 1 : size; }
    [[nodiscard]] TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }

private:
    std::string m_text;
    std::uint64_t m_writes = 0;
    int m_fontSize = 32;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
};

}  // namespace delve::ui
