#pragma once
// The size of the display the interface is laid out on, in pixels, with y pointing up from the
// lower-left corner. Headless runs keep the size a test or the desktop window sets; the default
// is a portrait phone screen.

#include <cstdint>

namespace delve::ui {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    // Sizes below 1 pixel count as 1.
    static void SetSize(int width, int height);
    // The part of the screen clear of notches and rounded corners, in pixels from the lower-left
    // corner. The whole screen unless a device (or a test) says otherwise; a desktop window has
    // no notch.
    struct Area {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        friend bool operator==(const Area&, const Area&) = default;
    };
    [[nodiscard]] static Area safeArea();
    static void SetSafeArea(const Area& area);
    // The safe area follows the whole screen again.
    static void ResetSafeArea();
    // Rises with every change of size, so layouts can tell when to refresh.
    [[nodiscard]] static std::uint64_t version();
};

}  // namespace delve::ui
