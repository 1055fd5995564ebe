/*
 * Turns JSON text into placed blocks in one pass, checking each entry's type, size, alignment,
 * position and overlap in that order. The first failure returns a fresh result from Fail, so
 * blocks gathered so far are dropped and ok stays false. The set of filled cells lives for one
 * call and is shared by its entries, which is why an overlap is reported against the later block.
 */
#include "world/chunks/HandmadeChunkFile.h"

#include <cmath>
#include <set>
#include <tuple>

#include "core/config/EnumNames.h"
#include "platform/io/Json.h"
#include "world/chunks/BlockCatalogue.h"
#include "world/chunks/Playfield.h"

namespace delve {

namespace {

HandmadeChunkResult Fail(std::string_view name, const std::string& what) {
    HandmadeChunkResult result;
    result.error = "Hand-made chunk \"" + std::string(name) + "\": " + what;
    return result;
}

// A whole number of cells, or false.
bool ReadCell(const io::Json& entry, const char* key, int& out) {
    const io::Json* value = entry.Find(key);
    if (value == nullptr || !value->IsNumber()) return false;
    const double number = value->NumberValue();
    // The limit is tested before the cast, because converting a double outside int's range is
    // undefined; it also keeps the later sums with the edge small. So 3.0 passes, while 2.5 and
    // 1001 are refused.
    if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) > 1000.0)
        return false;
    out = static_cast<int>(number);
    return true;
}

}  // namespace

engine::Vector3 HandmadeBlock::Centre() const {
    // A block of size Two at X -1, Y 0, Z 2 has a half of 1, so its centre is (0, 1, 3).
    const float half = static_cast<float>(Edge()) * 0.5f;
    return engine::Vector3(static_cast<float>(X) + half, static_cast<float>(Y) + half,
                           static_cast<float>(Z) + half);
}

HandmadeChunkResult HandmadeChunkFile::Read(std::string_view text, std::string_view name) {
    const io::JsonParseResult parsed = io::ParseJson(text);
    if (!parsed.ok) return Fail(name, "not JSON: " + parsed.error);
    // Repeated keys are reported apart from parsed.ok, so they need a test of their own; otherwise
    // the entry would be read with whichever value Find returns.
    if (!parsed.duplicates.empty())
        return Fail(name, "the key \"" + parsed.duplicates.front().key + "\" appears twice");
    const io::Json* blocks = parsed.value.Find("Blocks");
    // An empty array is accepted and gives a successful result with no blocks.
    if (blocks == nullptr || !blocks->IsArray()) return Fail(name, "no \"Blocks\" array");

    HandmadeChunkResult result;
    std::set<std::tuple<int, int, int>> filled;
    for (std::size_t i = 0; i < blocks->Elements().size(); ++i) {
        const io::Json& entry = blocks->Elements()[i];
        const std::string where = "block " + std::to_string(i) + ": ";
        if (!entry.IsObject()) return Fail(name, where + "not an object");
        HandmadeBlock block;

        const io::Json* type = entry.Find("Type");
        // A missing type, one that is not text and an unknown name all end as nullopt and share
        // one message.
        const auto parsedType = type != nullptr && type->IsString()
                                    ? BlockCatalogue::ParseType(type->Text())
                                    : std::nullopt;
        if (!parsedType) return Fail(name, where + "\"Type\" is not a block type");
        block.Type = *parsedType;

        const io::Json* size = entry.Find("Size");
        const auto parsedSize =
            size != nullptr && size->IsString() ? Parse<BlockSize>(size->Text()) : std::nullopt;
        // Invalid is itself a member of BlockSize, so it has to be turned away separately from
        // text that does not parse.
        if (!parsedSize || *parsedSize == BlockSize::Invalid)
            return Fail(name, where + "\"Size\" must be One, Two or Four");
        block.Size = *parsedSize;

        if (const io::Json* alignment = entry.Find("Alignment")) {
            const auto parsedAlignment =
                alignment->IsString() ? Parse<BlockAlignment>(alignment->Text()) : std::nullopt;
            if (!parsedAlignment)
                return Fail(name, where +
                                      "\"Alignment\" must be Automatic, Top, Middle, "
                                      "Bottom or Both");
            block.Alignment = *parsedAlignment;
        }

        if (!ReadCell(entry, "X", block.X) || !ReadCell(entry, "Y", block.Y) ||
            !ReadCell(entry, "Z", block.Z))
            return Fail(name, where + "\"X\", \"Y\" and \"Z\" must be whole cells");
        // Edge() depends on Size, so the size must be stored before this test. With size Two, X 3
        // is the last column that fits: 3 + 2 - 1 is 4, equal to kMaxX.
        if (!Playfield::Contains(block.X, block.Y, block.Z, block.Edge()))
            return Fail(name, where + "lies outside the floor");

        // Claims every cell of the cube, 64 for size Four. A block's own cells all differ, so a
        // failed insert can only mean a cell taken by an earlier entry.
        for (int dx = 0; dx < block.Edge(); ++dx)
            for (int dy = 0; dy < block.Edge(); ++dy)
                for (int dz = 0; dz < block.Edge(); ++dz)
                    if (!filled.insert({block.X + dx, block.Y + dy, block.Z + dz}).second)
                        return Fail(name, where + "overlaps an earlier block");
        result.blocks.push_back(block);
    }
    result.ok = true;
    return result;
}

}  // namespace delve
