/*
 * Registers one cube template for each pair of block type and edge in the catalogue. Everything an
 * instance shares, its mesh and its material, is made here once, and the builder only attaches it
 * to the new object. The template path is made by ARLevelFile, so whoever asks for a block must
 * get its path from the same function.
 */
#include "scenes/editor/EditorBlockTemplates.h"

#include <memory>

#include "core/config/EnumNames.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "scenes/world/BlockTemplates.h"
#include "world/chunks/BlockCatalogue.h"
#include "world/editor/ARLevelFile.h"
#include "world/editor/FakeFallForBlock.h"
#include "world/effects/MeshVertexAOForAR.h"
#include "world/input/WorldLayers.h"

namespace delve::scenes {

int RegisterEditorBlockTemplates(engine::Resources& resources) {
    WorldLayers::Define();
    int registered = 0;
    for (BlockType type : BlockCatalogue::kTypes) {
        // The colour is the material's; the vertex colours carry the shading alone.
        auto material =
            std::make_shared<engine::Material>("Editor" + ToString(type), BlockColor(type));
        for (int edge : BlockCatalogue::kEdges) {
            // An edge of 4 gives 0.1 x 4 = 0.4; collider and mesh both use this value and so stay
            // the same size.
            const float e = kEditorCell * static_cast<float>(edge);
            auto mesh = engine::Mesh::CreateBox(engine::Vector3(e, e, e));
            mesh->SetName("EditorBlock" + std::to_string(edge));
            // Captures by copy, since the builder runs after these loop variables are gone; the
            // copied pointers keep mesh and material alive.
            resources.RegisterTemplate(
                ARLevelFile::TemplatePath(ToString(type), edge), [=](engine::GameObject& root) {
                    root.SetLayer(WorldLayers::kBlocks);
                    root.AddComponent<engine::BoxCollider>(engine::Vector3(e, e, e));
                    root.AddComponent<engine::MeshFilter>(mesh);
                    root.AddComponent<engine::MeshRenderer>(material);
                    root.AddComponent<MeshVertexAOForAR>();
                    root.AddComponent<FakeFallForBlock>();
                });
            ++registered;
        }
    }
    return registered;
}

}  // namespace delve::scenes
