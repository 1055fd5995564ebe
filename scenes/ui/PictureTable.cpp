/*
 * Turns a tab-separated text into sprites and registers them with the resources. RegisterPictures
 * loads the text and hands it to ParsePictures, which collects good rows and messages about bad
 * ones side by side; only afterwards are the messages logged and the sprites registered. Parsing
 * itself neither logs nor touches the resources.
 */
#include "scenes/ui/PictureTable.h"

#include <array>

#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"

namespace delve::scenes {
namespace {

// The cells are views into the line, so they last only as long as the table's text. Empty cells
// are kept, because columns are found by index: two tabs in a row give an empty cell between them.
std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return cells;
}

std::optional<engine::Sprite::Shape> ParseShape(std::string_view text) {
    constexpr std::array<std::pair<std::string_view, engine::Sprite::Shape>, 4> kShapes = {{
        {"Rectangle", engine::Sprite::Shape::Rectangle},
        {"Rounded", engine::Sprite::Shape::Rounded},
        {"Ellipse", engine::Sprite::Shape::Ellipse},
        {"Diamond", engine::Sprite::Shape::Diamond},
    }};
    for (const auto& [name, shape] : kShapes) {
        if (text == name) return shape;
    }
    return std::nullopt;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<engine::Color> ParseColour(std::string_view text) {
    // The length is tested first, so front() is never called on an empty text.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    std::array<float, 4> channels = {0.0f, 0.0f, 0.0f, 1.0f};
    // Each pass reads the two digits at 1 + 2i. "#FF8000" has three pairs and gives 1, 128/255
    // (about 0.502) and 0, with alpha left at 1; nine characters allow a fourth pass, which sets
    // alpha.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

PictureRows ParsePictures(std::string_view table) {
    PictureRows rows;
    std::size_t start = 0;
    int line = 0;
    while (start < table.size()) {
        std::size_t end = table.find('\n', start);
        // A last line without a newline ends at the end of the table; start then moves past the
        // size and the loop stops.
        if (end == std::string_view::npos) end = table.size();
        std::string_view text = table.substr(start, end - start);
        start = end + 1;
        ++line;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (line == 1 || text.empty()) continue;  // the header, blank lines
        const std::vector<std::string_view> cells = Cells(text);
        const auto problem = [&](const std::string& what) {
            rows.problems.push_back("line " + std::to_string(line) + ": " + what);
        };
        if (cells.size() < 3 || cells[0].empty()) {
            problem("a row needs a path, a shape and a fill");
            continue;
        }
        engine::Sprite sprite;
        const auto shape = ParseShape(cells[1]);
        if (!shape) {
            problem("the shape \"" + std::string(cells[1]) + "\" is none of Rectangle, Rounded, "
                    "Ellipse, Diamond");
            continue;
        }
        sprite.shape = *shape;
        // A missing or empty cell counts as success and leaves the sprite's own default in place.
        // That is why an empty fill has to be caught separately before this is called.
        const auto colour = [&](std::size_t at, engine::Color& into, const char* what) {
            if (cells.size() <= at || cells[at].empty()) return true;
            const auto read = ParseColour(cells[at]);
            if (!read) {
                problem(std::string("the ") + what + " \"" + std::string(cells[at]) +
                        "\" is not a colour (#RRGGBB or #RRGGBBAA)");
                return false;
            }
            into = *read;
            return true;
        };
        if (cells[2].empty()) {
            problem("the fill is missing");
            continue;
        }
        // Stops at the first colour that does not read, so a row adds at most one message.
        if (!colour(2, sprite.fill, "fill") || !colour(3, sprite.edge, "edge") ||
            !colour(5, sprite.ink, "ink")) {
            continue;
        }
        if (cells.size() > 4) sprite.glyph = std::string(cells[4]);
        rows.pictures.emplace_back(std::string(cells[0]), std::move(sprite));
    }
    return rows;
}

bool RegisterPictures(engine::Resources& resources) {
    const std::optional<std::string> table = resources.LoadText(kPicturesPath);
    if (!table) {
        io::Log::Warning(std::string("No picture table \"") + kPicturesPath +
                         "\": the interface shows its images in their own colours only");
        return false;
    }
    PictureRows rows = ParsePictures(*table);
    for (const std::string& problem : rows.problems) {
        io::Log::Warning(std::string("Picture table \"") + kPicturesPath + "\", " + problem);
    }
    for (auto& [path, sprite] : rows.pictures) resources.RegisterSprite(path, std::move(sprite));
    // True means that a table was found, even if some or all of its rows were left out.
    return true;
}

}  // namespace delve::scenes
