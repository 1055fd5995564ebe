#pragma once
// The hand-made chunks of a new player's first run as object templates: "Chunks/Chunk1" to
// "Chunks/Chunk19", each a root whose children carry a BlockPlaceholder at the centre of the
// block they stand for. The layouts are the designer's files "ChunkLayouts/Chunk1" ... among the
// text assets (content/chunks/ in the source tree). A file that is missing or does not read
// gives no template, with a warning, and the chunk hub generates that chunk from the tables.

#include <string>

namespace delve::engine {
class Resources;
}

namespace delve::scenes {

inline constexpr int kFirstHandmadeChunk = 1;
inline constexpr int kLastHandmadeChunk = 19;

// "Chunks/Chunk" + chunk.
std::string ChunkTemplatePath(int chunk);
// "ChunkLayouts/Chunk" + chunk: the text asset the template is built from.
std::string ChunkLayoutPath(int chunk);

// Reads every layout and registers a template for each one that reads; returns how many did.
int RegisterChunkTemplates(engine::Resources& resources);

}  // namespace delve::scenes
