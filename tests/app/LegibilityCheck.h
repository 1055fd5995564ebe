#pragma once
// What a person must be able to read on a screen, checked from the widget tree as the window
// would draw it (in draw order, at the screen's size, with the interface's font):
// - no two visible texts of different elements overlap;
// - a text fits its rect: its lines within the rect, no word broken, every character drawn by
//   the font;
// - a text's colour against what is drawn beneath it has a contrast ratio of at least 4.5:1 (the
//   web's accessibility formula); where no opaque picture lies beneath, the corridor could show
//   anything, so the text must read over black and over white alike;
// - every text and every button that can be seen lies on the screen, not cut by its edge;
// - every button that can be seen is at least kMinButtonPixels high (asked for at 1280 x 720).
// A text or button covered by a picture drawn over it (a popup's panel) is not seen, and what
// a scroll view holds is seen only inside its viewport. Texts on canvases in the world (the
// floating numbers over the blocks) are the world's, not a screen's.

#include <memory>
#include <string>
#include <vector>

namespace delve::engine {
class Resources;
}

namespace delve::testing {

class LegibilityCheck {
public:
    static constexpr float kMinContrast = 4.5f;
    static constexpr float kMinButtonPixels = 32.0f;

    // Measures texts with the font file the window draws with.
    explicit LegibilityCheck(const std::string& fontPath);
    ~LegibilityCheck();
    LegibilityCheck(const LegibilityCheck&) = delete;
    LegibilityCheck& operator=(const LegibilityCheck&) = delete;

    [[nodiscard]] bool ready() const;

    // The faults of the loaded scenes' screens as they stand, each naming the element(s), what
    // is wrong and `where` (the panel and the screen size). Buttons are measured only with
    // `buttonSizes`.
    [[nodiscard]] std::vector<std::string> Faults(const engine::Resources& resources,
                                                  const std::string& where,
                                                  bool buttonSizes) const;

    // The contrast ratio of two opaque colours (red, green, blue from 0 to 1).
    [[nodiscard]] static float ContrastRatio(const float a[3], const float b[3]);

private:
    struct Font;
    std::unique_ptr<Font> m_font;
};

}  // namespace delve::testing
