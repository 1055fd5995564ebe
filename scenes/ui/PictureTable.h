#pragma once
// The designer's table of the interface's pictures (content/pictures/pictures.tsv, the text asset
// "Pictures/pictures"): one row per sprite path with its shape, its fill, its edge and a glyph of
// the interface's font with the glyph's colour. The scenes register every row as the drawn
// picture of its path before they lay out their screens.
//
// Columns: Path, Shape (Rectangle, Rounded, Ellipse or Diamond), Fill, Edge (empty: none), Glyph
// (empty: none), Ink (the glyph's colour; empty: white), and a Note for the designer that the
// game does not read. Colours are written "#RRGGBB" or "#RRGGBBAA". A row that does not read is
// reported with its line and left out; the rest of the table still counts.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/rendering/Sprite.h"

namespace delve::engine {
class Resources;
}

namespace delve::scenes {

inline constexpr const char* kPicturesPath = "Pictures/pictures";

struct PictureRows {
    std::vector<std::pair<std::string, engine::Sprite>> pictures;
    // One message per row left out: the line and what is wrong.
    std::vector<std::string> problems;
};

// The rows of a table text.
[[nodiscard]] PictureRows ParsePictures(std::string_view table);
// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
[[nodiscard]] std::optional<engine::Color> ParseColour(std::string_view text);

// Registers the pictures of the shipped table with the resources; the problems are logged as
// warnings. False when there is no table (nothing is registered, and that is logged).
bool RegisterPictures(engine::Resources& resources);

}  // namespace delve::scenes
