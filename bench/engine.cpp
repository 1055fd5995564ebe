// One logic frame of the engine kernel with 5,000 active behaviours: the start pass, Update,
// the routine pass, LateUpdate and the end of frame, as a busy scene runs them; and a frame of
// a smaller scene whose behaviours pause, end and join.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/time/Time.h"

namespace {

using namespace delve::engine;

constexpr int kBehaviours = 5000;

// A little work per frame, like a block counting its elapsed time.
class Ticker : public Behaviour {
public:
    float elapsed = 0.0f;
    float late = 0.0f;

protected:
    void Update() override { elapsed += Time::deltaTime(); }
    void LateUpdate() override { late += elapsed * 0.5f; }
};

// The same, with a routine that waits a frame at a time.
class Pulser : public Ticker {
public:
    int pulses = 0;
    Routine Pulse() {
        while (true) {
            co_await WaitForFrames(1);
            ++pulses;
        }
    }

protected:
    void Start() override { StartRoutine(Pulse()); }
};

// Behaviours spread over objects in groups of 10 children under 500 parents.
template <class T>
void Populate() {
    for (int p = 0; p < kBehaviours / 10; ++p) {
        GameObject& parent = GameObject::Create("group");
        for (int c = 0; c < 10; ++c) parent.AddChild("member").AddComponent<T>();
    }
}

template <class T>
void BM_EngineStep(benchmark::State& state) {
    Engine engine;
    Populate<T>();
    engine.Step();  // the start pass of every behaviour
    for (auto _ : state) {
        engine.Step();
    }
    state.counters["behaviours"] = kBehaviours;
}
BENCHMARK_TEMPLATE(BM_EngineStep, Ticker)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_EngineStep, Pulser)->Unit(benchmark::kMicrosecond);

// A frame of a scene whose behaviours come and go: every third of 1,000 behaviours is paused,
// and each frame one group of 10 is turned off and on again, as pooled effects are, so the pass
// lists gain gaps and new slots every frame.
void BM_EngineStepWithChurn(benchmark::State& state) {
    Engine engine;
    std::vector<GameObject*> groups;
    int made = 0;
    for (int p = 0; p < 100; ++p) {
        GameObject& parent = GameObject::Create("group");
        groups.push_back(&parent);
        for (int c = 0; c < 10; ++c) {
            auto& ticker = parent.AddChild("member").AddComponent<Ticker>();
            if (made++ % 3 == 0) ticker.SetUpdatePaused(true);
        }
    }
    engine.Step();
    std::size_t next = 0;
    for (auto _ : state) {
        GameObject& group = *groups[next];
        next = (next + 1) % groups.size();
        group.SetActive(false);
        group.SetActive(true);
        engine.Step();
    }
    state.counters["behaviours"] = static_cast<double>(made);
}
BENCHMARK(BM_EngineStepWithChurn)->Unit(benchmark::kMicrosecond);

// Making and destroying a 10-object template tree, as pools do when they grow.
void BM_InstantiateAndDestroy(benchmark::State& state) {
    Engine engine;
    engine.Resources().RegisterTemplate("Blocks/Cube", [](GameObject& root) {
        root.AddComponent<Ticker>();
        for (int i = 0; i < 9; ++i) root.AddChild("part").AddComponent<Ticker>();
    });
    for (auto _ : state) {
        GameObject* cube = engine.Resources().Instantiate("Blocks/Cube");
        Object::DestroyImmediate(cube);
    }
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
