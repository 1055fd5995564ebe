// The block templates of "Main": their colour is their material's, their vertex colours carry
// the shading alone, which their ambient occlusion works out as they are placed.
#include "scenes/world/BlockTemplates.h"

#include <gtest/gtest.h>

#include "core/lifetimes/SingletonManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "world/effects/AORunner.h"
#include "world/effects/MeshVertexAO.h"

namespace delve {
namespace {

TEST(BlockTemplatesTests, ABlocksColourIsItsMaterialsAndItsVertexColoursItsShading) {
    engine::Engine engine;
    SingletonManager::ReleaseAll();
    AORunner::Construct();
    scenes::RegisterBlockTemplates(engine.Resources());
    const auto make = [&engine](const char* path, const engine::Vector3& at) {
        return engine.Resources().Instantiate(path, at, engine::Quaternion::identity());
    };
    engine::GameObject* stone = make("Blocks/StoneCube_1x1", {0, 0.5f, 0});
    ASSERT_NE(stone, nullptr);
    ASSERT_NE(stone->GetComponent<MeshVertexAO>(), nullptr);
    const auto* renderer = stone->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    const engine::Color colour = scenes::BlockColor(BlockType::Stone);
    EXPECT_EQ(renderer->sharedMaterial()->color(), colour);
    const engine::Mesh& mesh = stone->GetComponent<engine::MeshFilter>()->mesh();
    for (const engine::Color& c : mesh.colors()) EXPECT_EQ(c, engine::Color::white()) << "open";

    // A neighbour on its right darkens the touching face; the colour stays the material's.
    make("Blocks/DirtCube_1x1", {1, 0.5f, 0});
    stone->GetComponent<MeshVertexAO>()->UpdateAO(true);
    int dark = 0;
    for (int i = 0; i < mesh.vertexCount(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool touching = mesh.normals()[at].x > 0.5f;
        EXPECT_EQ(mesh.colors()[at].r, touching ? 0.0f : 1.0f) << i;
        dark += touching;
    }
    EXPECT_EQ(dark, 4);
    EXPECT_EQ(renderer->sharedMaterial()->color(), colour);

    // The alignment variants differ in their material's shade only.
    const engine::Color top = make("Blocks/StoneCube_1x1_Top", {10, 0.5f, 0})
                                  ->GetComponent<engine::MeshRenderer>()
                                  ->sharedMaterial()
                                  ->color();
    EXPECT_GT(top.r, colour.r);
    SingletonManager::ReleaseAll();
}

}  // namespace
}  // namespace delve
