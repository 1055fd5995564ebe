/*
 * Takes the text the element was built with, blanks it and writes it back as a growing prefix from
 * a routine. The text is split into UTF-16 units for stepping and turned back into UTF-8 for each
 * display.
 */
#include "screens/widgets/TextTyper.h"


#include "platform/ui/Text.h"
#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"

namespace delve {

namespace {

// Malformed input is not rejected: a sequence cut off by the end of the text yields whatever bits
// were gathered.
std::u16string Utf16(const std::string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // The mask drops the length bits of the lead byte: for 0xE2 extra is 2, the mask is 0x0F
        // and 0x2 remains.
        if (extra > 0) cp = c & (0x3F >> extra);
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        // Code points past 16 bits take two units: 0x1F600 leaves 0xF600, which splits into 0xD83D
        // and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string Utf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp < 0xDC00) {
            // A high surrogate waits for its low half.
            if (i + 1 >= text.size()) break;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace

void TextTyper::Start() {
    textComp = GetComponent<ui::Text>();
    if (textComp == nullptr) return;
    // The text must be copied before the next line clears it.
    message = Utf16(textComp->text());
    textComp->SetText(std::string());
    StartRoutine(TypeText());
}

engine::Routine TextTyper::TypeText() {
    std::u16string typed;
    for (char16_t letter : message) {
        typed.push_back(letter);
        // After the first half of a surrogate pair Utf8 drops that half, so the shown text stays
        // the same for one step, though the sound and pause still happen.
        if (textComp != nullptr) textComp->SetText(Utf8(typed));
        AudioController::QueueEvent(AudioEvent(kTypeSound, AUDIOEVENTACTION::Play));
        co_await engine::WaitForSeconds(letterPause);
    }
}

}  // namespace delve
