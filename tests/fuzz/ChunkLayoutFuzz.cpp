// The hand-made chunk files: any text is a layout taken whole or refused with an error naming
// the file, and a layout taken has only blocks of a known type and size, standing on the floor
// and inside the playfield, no two of them sharing a cell.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>

#include "tests/fuzz/FuzzSupport.h"
#include "world/chunks/HandmadeChunkFile.h"
#include "world/chunks/Playfield.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const HandmadeChunkResult layout = HandmadeChunkFile::Read(fuzz::Text(data, size), "Fuzzed");
    if (!layout.ok) {
        DELVE_FUZZ_CHECK(layout.blocks.empty(), "a refused layout with blocks");
        DELVE_FUZZ_CHECK(layout.error.find("Fuzzed") != std::string::npos, layout.error);
        return 0;
    }
    std::set<std::tuple<int, int, int>> cells;
    for (const HandmadeBlock& block : layout.blocks) {
        const int edge = block.Edge();
        DELVE_FUZZ_CHECK(edge >= 1 && edge <= 4, std::to_string(edge));
        DELVE_FUZZ_CHECK(Playfield::Contains(block.X, block.Y, block.Z, edge),
                         std::to_string(block.X) + "," + std::to_string(block.Y) + "," +
                             std::to_string(block.Z));
        for (int x = 0; x < edge; ++x)
            for (int y = 0; y < edge; ++y)
                for (int z = 0; z < edge; ++z)
                    DELVE_FUZZ_CHECK(cells.emplace(block.X + x, block.Y + y, block.Z + z).second,
                                     "two blocks share a cell");
    }
    return 0;
}
