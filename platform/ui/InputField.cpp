/*
 * Edits a UTF-8 string by whole code points and mirrors it into the text and placeholder elements.
 * Typing, Backspace and the two setters each build a complete new string and hand it to Set, the
 * one place that stores it, refreshes the display and raises onValueChanged. Typing and Backspace
 * need focus, which a click or selection gives and deselection or disabling takes away. The
 * content type is checked for typed characters only.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HierarchyPath.h"
#include "platform/ui/Text.h"

namespace delve::ui {

namespace {

// Decodes one code point from text at i; false for invalid or overlong sequences.
bool Decode(std::string_view text, std::size_t& i, char32_t& out, std::size_t& length) {
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start a
    // sequence. The caller must pass i below text.size(). i itself is not moved: callers step on
    // by length, which is at least 1 even on failure, so their loops always end.
    const auto b0 = static_cast<unsigned char>(text[i]);
    length = b0 < 0x80           ? 1
             : (b0 >> 5) == 0x6  ? 2
             : (b0 >> 4) == 0xE  ? 3
             : (b0 >> 3) == 0x1E ? 4
                                 : 0;
    if (length == 0 || i + length > text.size()) {
        length = 1;
        return false;
    }
    char32_t c = length == 1   ? b0
                 : length == 2 ? (b0 & 0x1F)
                 : length == 3 ? (b0 & 0x0F)
                               : (b0 & 0x07);
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b >> 6) != 0x2) {
            // Skip only the bytes before the offending one, so that it is tried again as a
            // possible start of the next character.
            length = k;
            return false;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // The smallest value that needs each length, indexed by length. The bytes C0 80 decode to 0,
    // below the 0x80 minimum for two bytes, so they are rejected as overlong. Surrogates and
    // values above 0x10FFFF fail too.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    out = c;
    return true;
}

// Inverse of Decode for the code points it accepts. U+00E9 takes the two-byte branch: 0xC0 | 3
// gives C3, and 0x80 | 0x29 gives A9.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Cuts a text to at most limit code points (0: no limit).
std::string Cut(std::string_view text, int limit) {
    // Without a limit the bytes are copied as they are; with one, the loop below also drops
    // invalid sequences, which do not count towards the limit.
    if (limit <= 0) return std::string(text);
    std::string out;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size() && count < static_cast<std::size_t>(limit);) {
        char32_t c = 0;
        std::size_t len = 0;
        const std::size_t at = i;
        if (Decode(text, i, c, len)) {
            out.append(text.substr(at, len));
            ++count;
        }
        i = at + len;
    }
    return out;
}

}  // namespace

// Focus is left out, so a copy of a field being edited starts unfocused.
InputField::InputField(const InputField& other)
    : Selectable(other),
      IPointerClickHandler(other),
      onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      contentType(other.contentType),
      characterLimit(other.characterLimit),
      m_text(other.m_text) {}

std::size_t InputField::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        std::size_t len = 0;
        const std::size_t at = i;
        if (Decode(text, i, c, len)) ++count;
        i = at + len;
    }
    return count;
}

void InputField::SetText(std::string_view text) {
    Set(Cut(text, characterLimit), true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Set(Cut(text, characterLimit), false);
}

void InputField::Set(std::string text, bool notify) {
    // Setting the same text again neither redraws nor notifies.
    if (text == m_text) return;
    m_text = std::move(text);
    // The display is refreshed before the event, so handlers find the elements already matching
    // the new text.
    UpdateDisplay();
    if (notify) onValueChanged.InvokeFrom(HierarchyPath(gameObject()), m_text);
}

bool InputField::Accepts(const std::string& current, char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;  // no control characters in a one-line field
    const std::size_t length = CodePointCount(current);
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && length == 0);
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && length == 0) ||
                   (c == U'.' && current.find('.') == std::string::npos);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            // A space may neither lead nor follow another space; other characters pass.
            return c != U' ' || (length > 0 && current.back() != ' ');
        case ContentType::EmailAddress:
            return IsDigit(c) || IsAsciiLetter(c) ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) !=
                       std::u32string_view::npos;
    }
    return false;
}

void InputField::ProcessTyped(std::string_view typed) {
    if (!m_focused || !IsInteractable()) return;
    // Edits a copy, so a burst of typed characters raises at most one onValueChanged, with the
    // final text.
    std::string text = m_text;
    for (std::size_t i = 0; i < typed.size();) {
        char32_t c = 0;
        std::size_t len = 0;
        const std::size_t at = i;
        const bool ok = Decode(typed, i, c, len);
        i = at + len;
        if (!ok) continue;
        // Checked before each append: with a limit of 3 and "ab" present, typing "cd" adds "c" and
        // stops at "d".
        if (characterLimit > 0 && CodePointCount(text) >= static_cast<std::size_t>(characterLimit))
            break;
        if (!Accepts(text, c)) continue;
        Encode(c, text);
    }
    Set(std::move(text), true);
}

void InputField::Backspace() {
    if (!m_focused || !IsInteractable() || m_text.empty()) return;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a multi-byte character
    // goes as a whole: for C3 A9, end moves from 1 to 0 and both bytes are removed.
    std::size_t end = m_text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(m_text[end]) >> 6) == 0x2) --end;
    Set(m_text.substr(0, end), true);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    m_focused = true;
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a handler that calls this again returns at once instead of
    // raising onEndEdit twice.
    m_focused = false;
    onEndEdit.InvokeFrom(HierarchyPath(gameObject()), m_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateDisplay();
}

void InputField::OnDisable() {
    // Drops focus directly rather than through DeactivateInputField, so disabling a field does not
    // raise onEndEdit.
    m_focused = false;
    Selectable::OnDisable();
}

void InputField::UpdateDisplay() {
    if (Text* t = textComponent.Get()) {
        if (contentType == ContentType::Password || contentType == ContentType::Pin) {
            // One star per code point, not per byte, so an accented letter is not shown as two.
            t->SetText(std::string(CodePointCount(m_text), '*'));
        } else {
            t->SetText(m_text);
        }
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(m_text.empty());
}

}  // namespace delve::ui
