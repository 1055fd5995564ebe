// Physics queries against a chunk-sized field of about 200 boxes: a tap's ray cast from a camera
// above, a sphere overlap into a buffer of 8 as the nearest-block search makes it, one physics
// step with every box resting on the floor as a rigid body, and one with a blast-sized trigger
// sphere over the field while one box moves a frame.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/GameObject.h"

namespace {

using namespace delve::engine;

constexpr int kLayer = 8;

// 10 x 20 one-unit boxes on a floor, under one container (as the chunk's blocks are).
void BuildField(bool bodies) {
    GameObject& floor = GameObject::Create("floor");
    floor.transform().SetPosition({4.5f, -1.0f, 9.5f});
    floor.AddComponent<BoxCollider>(Vector3{12, 1, 22});
    GameObject& container = GameObject::Create("blocks");
    container.transform().SetPosition({0, 0, 30});
    for (int x = 0; x < 10; ++x) {
        for (int z = 0; z < 20; ++z) {
            GameObject& b = container.AddChild("block");
            b.SetLayer(kLayer);
            b.transform().SetLocalPosition(
                {static_cast<float>(x), 0.0f, static_cast<float>(z) - 30});
            b.AddComponent<BoxCollider>();
            if (bodies) b.AddComponent<Rigidbody>();
        }
    }
}

void RaycastIntoTheField(benchmark::State& state) {
    Engine engine;
    BuildField(false);
    const int mask = LayerMask::MaskOf(kLayer);
    float x = 0.0f;
    for (auto _ : state) {
        RaycastHit hit;
        const Ray ray({x, 15.0f, -8.0f}, {0.0f, -1.0f, 1.0f});
        benchmark::DoNotOptimize(Physics::Raycast(ray, hit, Physics::kInfinity, mask));
        x = x > 9.0f ? 0.0f : x + 0.37f;
    }
}
BENCHMARK(RaycastIntoTheField);

void OverlapSphereInTheField(benchmark::State& state) {
    Engine engine;
    BuildField(false);
    const int mask = LayerMask::MaskOf(kLayer);
    std::array<Collider*, 8> buffer{};
    float z = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::OverlapSphere({4.5f, 0.0f, z}, 1.0f, buffer, mask));
        z = z > 19.0f ? 0.0f : z + 0.53f;
    }
}
BENCHMARK(OverlapSphereInTheField);

void PhysicsStepWithRestingBodies(benchmark::State& state) {
    Engine engine;
    BuildField(true);
    engine.StepFrames(5);
    for (auto _ : state) engine.Step();
}
BENCHMARK(PhysicsStepWithRestingBodies);

void PhysicsStepWithATriggerOverTheField(benchmark::State& state) {
    Engine engine;
    BuildField(false);
    GameObject& fuse = GameObject::Create("fuse");
    fuse.transform().SetPosition({4.5f, 0.0f, 9.5f});
    fuse.AddComponent<SphereCollider>(2.5f).isTrigger = true;
    std::vector<Collider*> blocks;
    for (Collider* c :
         Physics::OverlapSphere({4.5f, 0.0f, 9.5f}, 100.0f, LayerMask::MaskOf(kLayer)))
        blocks.push_back(c);
    std::size_t next = 0;
    for (auto _ : state) {
        // Up half a unit and back down on its next turn.
        Transform& t = blocks[next]->transform();
        Vector3 at = t.localPosition();
        at.y = at.y == 0.0f ? 0.5f : 0.0f;
        t.SetLocalPosition(at);
        next = (next + 1) % blocks.size();
        engine.Step();
    }
}
BENCHMARK(PhysicsStepWithATriggerOverTheField);

}  // namespace
