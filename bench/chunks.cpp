// A generated chunk: planning its layout from the shipped tables, making its blocks from the
// pools (the blocks of the previous chunk put back first, as a cleared chunk leaves them), and
// one tap's ray cast from above into the full chunk.
#include <benchmark/benchmark.h>

#include <string>

#include "core/helpers/EntityPoolManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/numbers/PredictableRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "scenes/world/BlockTemplates.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "world/blocks/BlockController.h"
#include "world/chunks/ChunkGenerator.h"
#include "world/input/WorldLayers.h"

namespace {

using namespace delve;

// Three benchmarks work on the same chunk: one only plans the layout, one also builds the blocks,
// and one fires rays at blocks built once before timing starts. All take their row and map from
// tables loaded on first use. The two that build blocks create the engine, register the block
// templates and construct the pool manager before generating, then release the singletons while
// the engine is still alive.
constexpr int kChunk = 120;

// The static lambda runs on the first call only, and each benchmark makes that call before its
// timed loop, so file reading stays out of the figures. The object is never deleted, so it lasts
// until the process ends.
const Economies& Tables() {
    static Economies* economies = [] {
        auto* e = new Economies();
        e->LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        return e;
    }();
    return *economies;
}

// The last match in table order wins: with rows starting at 1, 100 and 150, chunk 120 gets the one
// at 100. This needs rows in ascending order and at least one starting at or below the chunk.
const ChunkGeneratingConfig& Row(int chunk) {
    const ChunkGeneratingConfig* found = nullptr;
    for (const auto& row : *Tables().ChunkGeneratings())
        if (row.Chunk <= chunk) found = &row;
    return *found;
}

void PlanOneChunk(benchmark::State& state) {
    const ChunkGeneratingConfig& row = Row(kChunk);
    const ChunkMapConfig& map =
        (*Tables()
              .ChunkMaps())[static_cast<std::size_t>(ChunkGenerator::ChunkMapIndex(kChunk, false))];
    for (auto _ : state) {
        ChunkLayout layout = ChunkGenerator::PlanFromConfig(
            row, map, engine::Vector3(0, 0, 30.0f * kChunk), kChunk, 0, 0, false, false);
        benchmark::DoNotOptimize(layout.Blocks.data());
    }
}
BENCHMARK(PlanOneChunk);

void LayOutOneChunkFromThePools(benchmark::State& state) {
    engine::Engine engine;
    scenes::RegisterBlockTemplates(engine.Resources());
    EntityPoolManager::Construct();
    engine::GameObject& container = engine::GameObject::Create("blocks");
    const ChunkGeneratingConfig& row = Row(kChunk);
    const ChunkMapConfig& map =
        (*Tables()
              .ChunkMaps())[static_cast<std::size_t>(ChunkGenerator::ChunkMapIndex(kChunk, false))];
    for (auto _ : state) {
        // Putting blocks back is kept off the clock. The first pass finds the container empty, so
        // it has nothing to put back.
        state.PauseTiming();
        for (BlockController* block : container.GetComponentsInChildren<BlockController>())
            block->DisolveBlock();
        state.ResumeTiming();
        ChunkLayout layout =
            ChunkGenerator::GenerateFromConfig(row, map, engine::Vector3(0, 0, 30.0f * kChunk),
                                               kChunk, 0, 0, &container, false, false);
        benchmark::DoNotOptimize(layout.Blocks.data());
    }
    SingletonManager::ReleaseAll();
}
BENCHMARK(LayOutOneChunkFromThePools);

void RaycastIntoAFullChunk(benchmark::State& state) {
    engine::Engine engine;
    scenes::RegisterBlockTemplates(engine.Resources());
    EntityPoolManager::Construct();
    engine::GameObject& container = engine::GameObject::Create("blocks");
    const ChunkGeneratingConfig& row = Row(kChunk);
    const ChunkMapConfig& map =
        (*Tables()
              .ChunkMaps())[static_cast<std::size_t>(ChunkGenerator::ChunkMapIndex(kChunk, false))];
    const ChunkLayout layout = ChunkGenerator::GenerateFromConfig(
        row, map, engine::Vector3(0, 0, 30.0f * kChunk), kChunk, 0, 0, &container, false, false);
    engine.Step();
    const int mask = 1 << WorldLayers::kBlocks;
    int i = 0;
    for (auto _ : state) {
        // The aim points form ten columns by sixteen rows and repeat after 160 rays. For i = 37, x
        // is 7 - 4.5 = 2.5 and z is 3600 + 3 - 6.5 = 3596.5; the ray then starts at (1.25, 20,
        // 3584.5) and slants down and forward.
        const float x = static_cast<float>(i % 10) - 4.5f;
        const float z = 30.0f * kChunk + static_cast<float>((i / 10) % 16) - 6.5f;
        ++i;
        engine::RaycastHit hit;
        const bool any = engine::Physics::Raycast(
            engine::Ray(engine::Vector3(x * 0.5f, 20.0f, z - 12.0f),
                        (engine::Vector3(x, 0.0f, z) - engine::Vector3(x * 0.5f, 20.0f, z - 12.0f))
                            .normalized()),
            hit, engine::Physics::kInfinity, mask);
        benchmark::DoNotOptimize(any);
    }
    state.counters["blocks"] = static_cast<double>(layout.Blocks.size());
    SingletonManager::ReleaseAll();
}
BENCHMARK(RaycastIntoAFullChunk);

}  // namespace
