/*
 * Holds the display size and the safe area as state shared by the whole process. Only a real
 * change of size raises the version.
 */
#include "platform/ui/layout/Screen.h"

#include <algorithm>

namespace delve::ui {

namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
std::uint64_t g_version = 0;
bool g_safeAreaSet = false;
Screen::Area g_safeArea;
}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}

void Screen::SetSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Compared after clamping, so asking for 0 x 0 on a 1 x 1 screen changes nothing.
    if (width == g_width && height == g_height) return;
    g_width = width;
    g_height = height;
    ++g_version;
}

Screen::Area Screen::safeArea() {
    // A set area stays as given when the screen is resized.
    if (g_safeAreaSet) return g_safeArea;
    return Area{0.0f, 0.0f, static_cast<float>(g_width), static_cast<float>(g_height)};
}

void Screen::SetSafeArea(const Area& area) {
    g_safeArea = area;
    g_safeAreaSet = true;
}

void Screen::ResetSafeArea() { g_safeAreaSet = false; }

std::uint64_t Screen::version() {
    return g_version;
}

}  // namespace delve::ui
