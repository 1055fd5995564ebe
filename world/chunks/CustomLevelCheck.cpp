/*
 * Check tests the outer shape of a parsed level and hands each "Blocks" entry to CheckBlock,
 * stopping at the first problem and putting the entry's zero-based index in front of it.
 * CheckBlock settles type and size before it looks at positions, so an entry that the layout skips
 * passes whatever its coordinates hold. Nothing is changed or remembered between calls.
 */
#include "world/chunks/CustomLevelCheck.h"

#include <cmath>

#include "world/chunks/BlockCatalogue.h"
#include "world/chunks/Playfield.h"

namespace delve {

namespace {

// A coordinate in tenths of a cell, as cells. A missing one reads as 0; a value of another kind
// or a non-finite number is refused.
bool ReadPosition(const io::Json& entry, const char* key, double& cells) {
    const io::Json* value = entry.Find(key);
    if (value == nullptr) {
        cells = 0.0;
        return true;
    }
    if (!value->IsNumber() || !std::isfinite(value->NumberValue())) return false;
    // A stored 0.35 becomes 3.5 cells, the middle of cell 3.
    cells = value->NumberValue() * 10.0;
    return true;
}

bool Inside(double centre, double half, double low, double high) {
    return centre - half >= low - CustomLevelCheck::kTolerance &&
           centre + half <= high + CustomLevelCheck::kTolerance;
}

}  // namespace

std::string CustomLevelCheck::CheckBlock(const io::Json& entry) {
    if (!entry.IsObject()) return "not an object";
    const io::Json* type = entry.Find("Type");
    const io::Json* size = entry.Find("Size");
    if (type != nullptr && !type->IsString()) return "\"Type\" is not a text";
    if (size != nullptr && !size->HasInteger()) return "\"Size\" is not an integer";
    const std::string typeText = type != nullptr ? type->Text() : std::string();
    const std::int64_t edge = size != nullptr ? size->IntegerValue() : 0;
    // This comes before the type lookup and the sign test, so an unknown type with size 0 still
    // passes.
    if (edge == 0 || typeText.empty()) return std::string();  // skipped by the layout
    if (!BlockCatalogue::ParseType(typeText)) return "unknown block type";
    // The range is tested on the 64-bit value, so a huge size cannot wrap into a valid edge when
    // it is cast to int.
    if (edge < 0 || edge > 4 || !BlockCatalogue::IsEdge(static_cast<int>(edge)))
        return "no block of size " + std::to_string(edge);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    if (!ReadPosition(entry, "X", x) || !ReadPosition(entry, "Y", y) ||
        !ReadPosition(entry, "Z", z))
        return "\"X\", \"Y\" and \"Z\" must be numbers";
    // The centre must stand over the floor; its height may be the block's middle or its
    // foot, whichever the editor stores.
    const double half = static_cast<double>(edge) * 0.5;
    // A half of 0 makes these tests of the centre alone. kMaxX is the last cell's index, so the
    // floor ends at 5 and x may run from -5.5 to 5.5 with the tolerance. For size 2, y may run
    // from -1.5 to 16.5.
    if (!Inside(x, 0.0, Playfield::kMinX, Playfield::kMaxX + 1) ||
        !Inside(z, 0.0, Playfield::kMinZ, Playfield::kMaxZ + 1) ||
        !Inside(y, 0.0, -half, Playfield::kMaxHeight))
        return "lies outside the floor";
    return std::string();
}

std::string CustomLevelCheck::Check(const io::Json& level) {
    const io::Json* blocks = level.Find("Blocks");
    if (blocks == nullptr) return std::string();
    if (!blocks->IsArray()) return "the level's \"Blocks\" is not an array";
    const std::size_t count = blocks->Elements().size();
    // Exactly 500 entries pass; a longer list is refused before any entry is examined.
    if (count > static_cast<std::size_t>(kMaxEntries))
        return "the level has " + std::to_string(count) + " blocks, more than " +
               std::to_string(kMaxEntries);

    for (std::size_t i = 0; i < count; ++i) {
        const std::string problem = CheckBlock(blocks->Elements()[i]);
        if (!problem.empty()) return "block " + std::to_string(i) + ": " + problem;
    }
    return std::string();
}

}  // namespace delve
