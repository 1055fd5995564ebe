/*
 * Turns a grid of numbers into spawn spots, with the grid's origin moved to column 5 of row 8.
 */
#include "state/tables/world/ChunkMapParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

ChunkMapConfig ChunkMapParser::ParseChunkMap(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    ChunkMapConfig map;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TableRow row(rows[r], static_cast<int>(r));
        for (int c = 0; c < row.Size(); ++c) {
            const int size = row.Int(c);
            // A 4 in row 2, column 7 becomes X 2, Height 0, Z 6, MaxSize 4.
            if (size > 0) map.ChunkMap.push_back({c - 5, 0, 8 - static_cast<int>(r), size});
        }
    }
    return map;
}

}  // namespace delve
