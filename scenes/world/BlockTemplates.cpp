/*
 * Registers one block template for each combination of kind, edge and alignment.
 * RegisterBlockTemplates forms the path and calls Register, which makes the mesh and material once
 * and captures them in the builder, so blocks built from one template start out with the same mesh
 * and material objects. Both functions take paths from ChunkGenerator::GetTemplatePath, which
 * keeps the child path inside a block equal to the path its smaller template is registered under.
 */
#include "scenes/world/BlockTemplates.h"

#include <memory>
#include <string>

#include "core/config/EnumNames.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "scenes/feedback/FeedbackTemplates.h"
#include "world/blocks/BlockController.h"
#include "world/chunks/BlockCatalogue.h"
#include "world/chunks/ChunkGenerator.h"
#include "world/effects/MeshVertexAO.h"
#include "world/feedback/BlockFeedback.h"
#include "world/input/WorldLayers.h"

namespace delve::scenes {

namespace {

engine::Color Shade(const engine::Color& c, float factor) {
    const auto clamp = [](float v) { return v > 1.0f ? 1.0f : v; };
    return {clamp(c.r * factor), clamp(c.g * factor), clamp(c.b * factor), c.a};
}

// A box whose vertex colours carry the shading alone (white until the block's occlusion is
// worked out); the block's colour is its material's.
std::shared_ptr<engine::Mesh> BlockMesh(int edge) {
    const float e = static_cast<float>(edge);
    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::CreateBox(engine::Vector3(e, e, e));
    mesh->SetColors(std::vector<engine::Color>(static_cast<std::size_t>(mesh->vertexCount()),
                                               engine::Color::white()));
    mesh->SetName("Block" + std::to_string(edge));
    return mesh;
}

// The colour of a kind of block, a Top variant lighter and a Bottom one darker.
std::shared_ptr<engine::Material> BlockMaterial(BlockType type, BlockAlignment alignment) {
    // Automatic and Middle share the unchanged shade; their materials differ in name only.
    const float shade = alignment == BlockAlignment::Top      ? 1.12f
                        : alignment == BlockAlignment::Bottom ? 0.88f
                                                              : 1.0f;
    return std::make_shared<engine::Material>("Block" + ToString(type) + ToString(alignment),
                                              Shade(BlockColor(type), shade));
}

void Register(engine::Resources& resources, BlockType type, int edge, BlockAlignment alignment,
              const std::string& path) {
    const std::string name = ToString(type);
    const std::string hit = "Block_" + name + "_Hit";
    const std::string destroy = "Block_" + name + "_Destroy";
    std::string child;
    // An edge of 4 names the template of edge 2, and 2 names that of 1. For edge 1 and for TNT the
    // path stays empty. No alignment suffix is added, so children are plain blocks whatever their
    // parent was.
    if (edge > 1 && type != BlockType::TNT) child = ChunkGenerator::GetTemplatePath(type, edge / 2);
    auto mesh = BlockMesh(edge);
    auto material = BlockMaterial(type, alignment);
    // The builder copies the strings and shared pointers it uses, as it runs after this call has
    // ended.
    resources.RegisterTemplate(path, [=](engine::GameObject& root) {
        const float e = static_cast<float>(edge);
        root.SetLayer(WorldLayers::kBlocks);
        // What blast volumes count as a block.
        root.SetTag("Block");
        root.AddComponent<engine::BoxCollider>(engine::Vector3(e, e, e));
        root.AddComponent<engine::MeshFilter>(mesh);
        root.AddComponent<engine::MeshRenderer>(material);
        root.AddComponent<MeshVertexAO>();
        root.AddComponent<BlockFeedback>(kBlockHitParticle, kBlockBreakParticle);
        // The destroy name goes before the hit name; both are strings, so swapping them would
        // still compile. A quarter of the edge is the distance along each axis from the block's
        // centre to the centre of a half-size cube in its corner: 1 for an edge of 4, 0.5 for an
        // edge of 2.
        root.AddComponent<BlockController>(child, child, e / 4.0f, destroy, hit);
    });
}

}  // namespace

engine::Color BlockColor(BlockType type) {
    switch (type) {
        case BlockType::Grass:
            return {0.36f, 0.70f, 0.25f};
        case BlockType::Dirt:
            return {0.55f, 0.38f, 0.22f};
        case BlockType::Wood:
            return {0.66f, 0.48f, 0.28f};
        case BlockType::Stone:
            return {0.55f, 0.56f, 0.58f};
        case BlockType::Metal:
            return {0.40f, 0.45f, 0.52f};
        case BlockType::Gold:
            return {0.95f, 0.78f, 0.20f};
        case BlockType::Diamond:
            return {0.45f, 0.85f, 0.95f};
        case BlockType::TNT:
            return {0.85f, 0.18f, 0.15f};
        // A kind without a colour of its own gets a light grey, so a new BlockType still has a
        // visible block.
        default:
            return {0.8f, 0.8f, 0.8f};
    }
}

int RegisterBlockTemplates(engine::Resources& resources) {
    // The layers are defined before any template exists, because the builders put their objects on
    // WorldLayers::kBlocks.
    WorldLayers::Define();
    int registered = 0;
    for (BlockType type : BlockCatalogue::kTypes) {
        for (int edge : BlockCatalogue::kEdges) {
            for (BlockAlignment alignment : {BlockAlignment::Automatic, BlockAlignment::Top,
                                             BlockAlignment::Middle, BlockAlignment::Bottom}) {
                std::string path = ChunkGenerator::GetTemplatePath(type, edge);
                // Automatic keeps the bare path, which is the one the children of larger blocks
                // ask for.
                if (alignment != BlockAlignment::Automatic) path += "_" + ToString(alignment);
                Register(resources, type, edge, alignment, path);
                ++registered;
            }
        }
    }
    return registered;
}

}  // namespace delve::scenes
