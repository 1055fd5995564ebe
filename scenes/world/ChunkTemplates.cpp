/*
 * Builds an object template for each hand-made chunk from its layout text. RegisterChunkTemplates
 * goes through the chunk numbers, loads and reads each layout and registers a builder that owns
 * the blocks read; a chunk that fails is logged and skipped without stopping the rest.
 */
#include "scenes/world/ChunkTemplates.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "world/chunks/BlockPlaceholder.h"
#include "world/chunks/HandmadeChunkFile.h"

namespace delve::scenes {

std::string ChunkTemplatePath(int chunk) {
    return "Chunks/Chunk" + std::to_string(chunk);
}

std::string ChunkLayoutPath(int chunk) {
    return "ChunkLayouts/Chunk" + std::to_string(chunk);
}

int RegisterChunkTemplates(engine::Resources& resources) {
    int registered = 0;
    for (int chunk = kFirstHandmadeChunk; chunk <= kLastHandmadeChunk; ++chunk) {
        const std::string layoutPath = ChunkLayoutPath(chunk);
        const std::optional<std::string> text = resources.LoadText(layoutPath);
        if (!text) {
            io::Log::Warning("Hand-made chunk \"" + layoutPath +
                             "\" is missing; the chunk will be generated");
            continue;
        }
        HandmadeChunkResult layout = HandmadeChunkFile::Read(*text, layoutPath);
        if (!layout.ok) {
            io::Log::Warning(layout.error + "; the chunk will be generated");
            continue;
        }
        // The blocks are moved into the builder, so layout must not be read for them after this.
        // The builder only reads its copy and can run many times.
        resources.RegisterTemplate(ChunkTemplatePath(chunk), [blocks = std::move(layout.blocks)](
                                                                 engine::GameObject& root) {
            // Counts afresh for each build, so the children of every root are named from "Block0"
            // in file order.
            int index = 0;
            for (const HandmadeBlock& block : blocks) {
                engine::GameObject& child = root.AddChild("Block" + std::to_string(index++));
                child.transform().SetLocalPosition(block.Centre());
                child.AddComponent<BlockPlaceholder>(block.Size, block.Type, block.Alignment);
            }
        });
        ++registered;
    }
    return registered;
}

}  // namespace delve::scenes
