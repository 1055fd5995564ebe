#pragma once
// The engine kernel: owns the scenes, the resources, the object lifetimes and the routines, and
// runs one frame per Step in a fixed order (see Phase.h):
//   time, the main-thread queue, the stream frame clock, Input hooks, Physics hooks, start pass,
//   Update, AfterUpdate hooks, routines, Animation hooks, LateUpdate, AfterLateUpdate hooks, Audio
//   hooks, Render hooks, end of frame (deferred destroys, scene loads), EndOfFrame hooks.
// Each frame drains io::MainThreadQueue::Instance() and advances rx::FrameLoop::Main() with the
// frame's time, unscaled time and count (the loop is reset when an Engine starts).
// One Engine runs at a time (Engine::Current()). Without a clock of its own it runs headless on a
// ManualClock that follows the stepped frames, so a run never reads the wall clock.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Phase.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/FrameTime.h"
#include "platform/engine/time/ManualClock.h"

namespace delve::engine {

class Clock;
class Lifecycle;
class RoutineScheduler;

class Engine {
public:
    using HookId = std::uint64_t;
    static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

    // clock: the clock to run on (not owned), installed as Clock::Current() while the engine
    // lives; nullptr gives the headless ManualClock. Throws std::logic_error when another Engine
    // is running.
    explicit Engine(Clock* clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; throws std::logic_error when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    // One frame of dt seconds (unscaled). Negative or non-finite lengths count as 0. A Step from
    // inside a frame is refused with an error.
    void Step(double dt = kHeadlessFrameSeconds);
    void StepFrames(int frames, double dt = kHeadlessFrameSeconds);

    // Adds a hook run at phase in every later frame, after the hooks added before it.
    HookId AddFrameHook(Phase phase, std::function<void()> hook);
    // Removal during a frame takes effect at once; false when there was no such hook.
    bool RemoveFrameHook(HookId id);

    [[nodiscard]] SceneManager& Scenes() const { return *m_scenes; }
    [[nodiscard]] engine::Resources& Resources() const { return *m_resources; }
    [[nodiscard]] const FrameTime& frameTime() const { return m_time; }
    [[nodiscard]] float timeScale() const { return m_time.timeScale; }
    void SetTimeScale(float scale);
    [[nodiscard]] double realtimeSinceStartup() const;
    [[nodiscard]] bool inFrame() const { return m_inFrame; }
    // The headless clock, when the engine runs on it (nullptr otherwise).
    [[nodiscard]] ManualClock* headlessClock() { return m_usesOwnClock ? &m_ownClock : nullptr; }

    // The first active object of that name among the loaded scenes (active scene first), depth
    // first; a path with "/" starts at a top-level object ("Canvas/Panel").
    [[nodiscard]] GameObject* FindObject(std::string_view nameOrPath) const;
    // The first T on an object active in the hierarchy (any object with includeInactive).
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Top-level objects of the active scene, then of the kept-across-loads scene.
    [[nodiscard]] std::vector<GameObject*> LoadedRoots() const;
    // The same, appended to out (a caller asking often keeps its own list).
    void AppendLoadedRoots(std::vector<GameObject*>& out) const;

    // Internal parts, for the engine's own classes.
    [[nodiscard]] Lifecycle& lifecycle() const { return *m_lifecycle; }
    [[nodiscard]] RoutineScheduler& routines() const { return *m_routines; }

private:
    struct Hook {
        HookId id;
        std::function<void()> fn;
        bool removed;
    };
    void RunHooks(Phase phase);
    void EndOfFrame();

    ManualClock m_ownClock;
    bool m_usesOwnClock;
    Clock* m_previousClock = nullptr;
    FrameTime m_time;
    bool m_inFrame = false;
    std::unique_ptr<Lifecycle> m_lifecycle;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<engine::Resources> m_resources;
    std::deque<Hook> m_hooks[static_cast<std::size_t>(Phase::Count)];
    int m_runningPhase = -1;
    HookId m_nextHook = 0;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (GameObject* root : LoadedRoots()) {
        if (T* p = root->GetComponentInChildren<T>(includeInactive)) return p;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* root : LoadedRoots()) {
        for (T* p : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(p);
    }
    return out;
}

}  // namespace delve::engine
