#pragma once
// A picture drawn from a description rather than a file: a shape filling the element's rect in a
// colour, an optional edge round it, and an optional glyph (a character of the interface's
// font) in the middle. An image tints the whole picture with its colour, as it tints a picture
// read from a file. Registered by resource path (Resources::RegisterSprite); a picture file of
// the same path, where one ships, is drawn instead.

#include <string>

#include "platform/engine/math/Color.h"

namespace delve::engine {

struct Sprite {
    enum class Shape { Rectangle, Rounded, Ellipse, Diamond };

    Shape shape = Shape::Rectangle;
    Color fill = Color::white();
    // Alpha 0: no edge.
    Color edge = Color::clear();
    // The edge's width as a share of the rect's shorter side (the window draws it at most a few
    // pixels wide).
    float edgeWidth = 0.08f;
    // UTF-8; empty: none.
    std::string glyph;
    Color ink = Color::white();
};

}  // namespace delve::engine
