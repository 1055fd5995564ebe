// The vertex shading of blocks: one frame of the occlusion runner at its highest rate (30 meshes,
// each 24 vertices probed against their neighbours) in a full editor level of 500 unit blocks,
// four layers deep on a floor of ten by sixteen cells.
#include <benchmark/benchmark.h>

#include "core/lifetimes/SingletonManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/scene/GameObject.h"
#include "world/effects/AORefreshList.h"
#include "world/effects/MeshVertexAO.h"
#include "world/input/WorldLayers.h"

namespace {

using namespace delve;
using engine::GameObject;
using engine::Vector3;

void RefreshThirtyMeshesOfAFullLevel(benchmark::State& state) {
    engine::Engine engine;
    GameObject& floor = GameObject::Create("Floor");
    floor.AddComponent<engine::BoxCollider>(Vector3(10, 1, 16), Vector3(4.5f, -0.5f, 7.5f));
    auto mesh = engine::Mesh::CreateBox();
    AORefreshList list;
    for (int i = 0; i < 500; ++i) {
        GameObject& block = GameObject::Create("Block");
        block.SetLayer(WorldLayers::kBlocks);
        block.transform().SetPosition(Vector3(static_cast<float>(i % 10),
                                              0.5f + static_cast<float>(i / 160),
                                              static_cast<float>(i / 10 % 16)));
        block.AddComponent<engine::BoxCollider>(Vector3::one());
        block.AddComponent<engine::MeshFilter>(mesh);
        list.Register(&block.AddComponent<MeshVertexAO>());
    }
    for (auto _ : state) list.Refresh(30);
    state.SetItemsProcessed(state.iterations() * 30);
    SingletonManager::ReleaseAll();
}
BENCHMARK(RefreshThirtyMeshesOfAFullLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
