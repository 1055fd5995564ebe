#pragma once
// An axis-aligned rectangle in the plane: its lower-left corner and its size (interface rects,
// hit areas). The y axis points up, as on the screen of the interface.

#include <algorithm>

#include "platform/engine/math/Vector2.h"

namespace delve::ui {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(const engine::Vector2& min, const engine::Vector2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    [[nodiscard]] constexpr float xMin() const { return x; }
    [[nodiscard]] constexpr float yMin() const { return y; }
    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }
    [[nodiscard]] constexpr engine::Vector2 min() const { return {x, y}; }
    [[nodiscard]] constexpr engine::Vector2 max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr engine::Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr engine::Vector2 center() const {
        return {x + width * 0.5f, y + height * 0.5f};
    }

    // Edges count as inside; a rect of negative size contains nothing.
    [[nodiscard]] constexpr bool Contains(const engine::Vector2& p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    [[nodiscard]] constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

}  // namespace delve::ui
