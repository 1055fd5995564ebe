#include "platform/ui/layout/Screen.h"

#include <algorithm>

namespace delve::ui {

namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
std::uint64_t g_version = 0;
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
    if (width == g_width && height == g_height) return;
    g_width = width;
    g_height = height;
    ++g_version;
}

std::uint64_t Screen::version() {
    return g_version;
}

}  // namespace delve::ui
