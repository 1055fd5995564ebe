/*
 * Keeps the one running engine in a file-level pointer, set before the parts that take this engine
 * are built and cleared after they are gone. Step settles the frame's time values first, so that
 * the hooks and passes after it read the same deltas, then hands control to the lifecycle, the
 * routines and the hooks of each phase. Hooks sit in one deque per phase, and m_runningPhase tells
 * RemoveFrameHook whether that deque is being walked. Object lookups go through the roots of the
 * active scene, then those of the kept scene.
 */
#include "platform/engine/Engine.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/engine/Drivers.h"
#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/engine/scene/Lifecycle.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/Clock.h"
#include "platform/io/Log.h"
#include "platform/io/MainThreadQueue.h"
#include "platform/rx/FrameLoop.h"

namespace delve::engine {
namespace {

Engine* g_current = nullptr;

// An inactive object ends the search of its whole branch, since nothing below it can be active in
// the hierarchy. The object itself is tested before its children, so a match wins over one further
// down in its own branch.
GameObject* FindActiveByName(GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (int i = 0; i < object.childCount(); ++i) {
        if (GameObject* found = FindActiveByName(*object.GetChild(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

Engine::Engine(Clock* clock)
    : m_ownClock(ManualClock::kDefaultStartTicks, true), m_usesOwnClock(clock == nullptr) {
    // Checked before anything global is changed, so a refused engine leaves the running one and
    // its clock as they were.
    if (g_current != nullptr) throw std::logic_error("another Engine is already running");
    g_current = this;
    m_previousClock = Clock::SetCurrent(clock != nullptr ? clock : &m_ownClock);
    m_time.realtimeOrigin = Clock::Current().RealtimeSeconds();
    // The stream library's frame clock starts again with this engine's time.
    rx::FrameLoop::Main().Reset();
    m_lifecycle = std::make_unique<Lifecycle>(*this);
    m_routines = std::make_unique<RoutineScheduler>(*this);
    m_scenes = std::make_unique<SceneManager>(*this);
    m_resources = std::make_unique<engine::Resources>(*this);
    detail::StartDrivers(*this);
}

// Every object gets its OnDisable and OnDestroy; the parts go while this engine is still the
// current one, since destroyed behaviours reach it.
Engine::~Engine() {
    m_scenes->DestroyAllObjects();
    m_routines->StopEverything();
    for (auto& hooks : m_hooks) hooks.clear();
    m_resources.reset();
    m_scenes.reset();
    m_routines.reset();
    m_lifecycle.reset();
    detail::StopDrivers();
    Clock::SetCurrent(m_previousClock);
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (g_current == nullptr) throw std::logic_error("no Engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

void Engine::Step(double dt) {
    if (m_inFrame) {
        io::Log::Error("Engine::Step was called from inside a frame; the call was ignored");
        return;
    }
    if (!std::isfinite(dt) || dt < 0.0) dt = 0.0;
    // The destructor lowers the flag even if an exception leaves the frame, so later Steps are not
    // refused.
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(m_inFrame);

    Clock::Current().FrameStepped(dt);
    m_time.frameCount += 1;
    m_time.unscaledDeltaTime = dt;
    // With dt 0.02 and a time scale of 0.5, deltaTime is 0.01 and time grows by 0.01, while
    // unscaledTime grows by 0.02.
    m_time.deltaTime = dt * static_cast<double>(m_time.timeScale);
    m_time.time += m_time.deltaTime;
    m_time.unscaledTime += dt;

    // Work handed over by other threads (network completions) first, then the stream library's
    // frame clock, so that what those completions publish for the main thread arrives this frame.
    io::MainThreadQueue::Instance().Drain();
    rx::FrameLoop::Main().Advance(m_time.time, m_time.unscaledTime, m_time.frameCount);
    RunHooks(Phase::Input);
    RunHooks(Phase::Physics);
    m_lifecycle->RunStartPass();
    m_lifecycle->RunUpdatePass();
    RunHooks(Phase::AfterUpdate);
    m_routines->RunPass();
    RunHooks(Phase::Animation);
    m_lifecycle->RunLateUpdatePass();
    RunHooks(Phase::AfterLateUpdate);
    RunHooks(Phase::Audio);
    RunHooks(Phase::Render);
    EndOfFrame();
    RunHooks(Phase::EndOfFrame);
}

void Engine::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::EndOfFrame() {
    m_lifecycle->ProcessDestroyQueue();
    m_scenes->ProcessEndOfFrame();
    // A second pass takes whatever the scene step above queued for destruction, so that it does
    // not wait for the next frame.
    m_lifecycle->ProcessDestroyQueue();
}

Engine::HookId Engine::AddFrameHook(Phase phase, std::function<void()> hook) {
    if (phase == Phase::Count || !hook) return 0;
    const HookId id = ++m_nextHook;
    m_hooks[static_cast<std::size_t>(phase)].push_back(Hook{id, std::move(hook), false});
    return id;
}

bool Engine::RemoveFrameHook(HookId id) {
    for (std::size_t p = 0; p < static_cast<std::size_t>(Phase::Count); ++p) {
        auto& hooks = m_hooks[p];
        for (auto it = hooks.begin(); it != hooks.end(); ++it) {
            if (it->id != id || it->removed) continue;
            // Erasing now could move the hooks that RunHooks is indexing, or destroy the function
            // that is running if a hook removes itself.
            if (m_runningPhase == static_cast<int>(p)) {
                it->removed = true;  // erased once the phase has run
            } else {
                hooks.erase(it);
            }
            return true;
        }
    }
    return false;
}

void Engine::RunHooks(Phase phase) {
    auto& hooks = m_hooks[static_cast<std::size_t>(phase)];
    if (hooks.empty()) return;
    m_runningPhase = static_cast<int>(phase);
    // A deque keeps its elements in place when hooks are added meanwhile; those run from the next
    // frame on.
    const std::size_t n = hooks.size();
    bool anyRemoved = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (hooks[i].removed) {
            anyRemoved = true;
            continue;
        }
        try {
            hooks[i].fn();
        } catch (const std::exception& e) {
            io::Log::Error(std::string("Error in a frame hook: ") + e.what());
        } catch (...) {
            io::Log::Error("Error in a frame hook");
        }
    }
    m_runningPhase = -1;
    // The loop misses marks set on hooks it had already passed, on the running hook itself and on
    // hooks added during the phase, so the whole deque is looked at again.
    for (const auto& h : hooks) anyRemoved = anyRemoved || h.removed;
    if (anyRemoved) std::erase_if(hooks, [](const Hook& h) { return h.removed; });
}

void Engine::SetTimeScale(float scale) {
    // A NaN or infinite scale keeps the previous one; a negative one becomes 0, so game time can
    // stop but not run backwards.
    if (!std::isfinite(scale)) return;
    m_time.timeScale = scale < 0.0f ? 0.0f : scale;
}

double Engine::realtimeSinceStartup() const {
    return Clock::Current().RealtimeSeconds() - m_time.realtimeOrigin;
}

std::vector<GameObject*> Engine::LoadedRoots() const {
    std::vector<GameObject*> roots;
    AppendLoadedRoots(roots);
    return roots;
}

void Engine::AppendLoadedRoots(std::vector<GameObject*>& out) const {
    const Scene& active = m_scenes->activeScene();
    const Scene& kept = m_scenes->dontDestroyOnLoadScene();
    out.reserve(out.size() + static_cast<std::size_t>(active.rootCount() + kept.rootCount()));
    active.AppendRootObjects(out);
    kept.AppendRootObjects(out);
}

GameObject* Engine::FindObject(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    const auto roots = LoadedRoots();
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (GameObject* root : roots) {
            if (GameObject* found = FindActiveByName(*root, nameOrPath)) return found;
        }
        return nullptr;
    }
    // For "/Canvas/Panel/Button" the leading slash is dropped, first is "Canvas" and rest is
    // "Panel/Button". For "/Canvas" rest is empty and only a top-level object can match, whereas
    // plain "Canvas" is looked for at any depth.
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    for (GameObject* root : roots) {
        if (root->name() != first || !root->activeInHierarchy()) continue;
        if (rest.empty()) return root;
        GameObject* found = root->Find(rest);
        if (found != nullptr && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

}  // namespace delve::engine
