/*
 * Keeps scene builders by name and turns load requests into scene switches at the end of a frame.
 * LoadScene and LoadSceneAsync only record a request; ProcessEndOfFrame acts on it through Switch,
 * which destroys the old objects, runs the builder and calls the listeners. Exceptions from
 * builders, listeners and completion callbacks are logged, so one failure does not stop the steps
 * after it.
 */
#include "platform/engine/scene/SceneManager.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Lifecycle.h"
#include "platform/io/Log.h"

namespace delve::engine {
namespace {

template <class Fn>
void Guarded(const std::string& what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        io::Log::Error("Error in " + what + ": " + e.what());
    } catch (...) {
        io::Log::Error("Error in " + what);
    }
}

}  // namespace

SceneManager::SceneManager(Engine& engine)
    : m_engine(engine),
      m_active(std::make_unique<Scene>("")),
      m_dontDestroy(std::make_unique<Scene>(kDontDestroyOnLoadName)) {}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Current() {
    return Engine::Current().Scenes();
}

void SceneManager::Register(std::string name, Builder builder) {
    m_builders.insert_or_assign(std::move(name), std::move(builder));
}

// The map's transparent comparator lets a string_view be looked up without building a string.
bool SceneManager::IsRegistered(std::string_view name) const {
    return m_builders.find(name) != m_builders.end();
}

void SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        io::Log::Error("The scene \"" + std::string(name) +
                       "\" cannot be loaded: it is not registered");
        return;
    }
    m_pending = std::string(name);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    if (!IsRegistered(name)) {
        io::Log::Error("The scene \"" + std::string(name) +
                       "\" cannot be loaded: it is not registered");
        return {};
    }
    auto state = std::make_shared<AsyncOperation::State>();
    state->scene = std::string(name);
    m_async.push_back(state);
    return AsyncOperation(state);
}

SceneManager::ListenerId SceneManager::AddSceneLoadedListener(
    std::function<void(Scene&)> listener) {
    // Incremented before use, so ids start at 1.
    const ListenerId id = ++m_nextListener;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(ListenerId id) {
    std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
}

void SceneManager::SetAsyncLoadSteps(int steps) {
    // At least 1, because ProcessEndOfFrame divides by this count.
    m_asyncSteps = steps < 1 ? 1 : steps;
}

void SceneManager::ProcessEndOfFrame() {
    // Taken before any switch, so that loads requested by the new scene wait for the next frame.
    std::optional<std::string> pending = std::exchange(m_pending, std::nullopt);
    // Also taken before the switch, so a background load queued by the new scene is not advanced
    // at this frame end.
    std::shared_ptr<AsyncOperation::State> head = m_async.empty() ? nullptr : m_async.front();

    if (pending) Switch(*pending);
    if (!head) return;
    // With 3 steps, progress goes 0.3, 0.6, 0.9 over three frame ends; the fourth gets past this
    // block and may switch.
    if (head->stepsDone < m_asyncSteps) {
        ++head->stepsDone;
        head->progress =
            0.9f * static_cast<float>(head->stepsDone) / static_cast<float>(m_asyncSteps);
        return;
    }
    // A load held back here stays at the front of the queue, so the ones behind it wait too.
    if (!head->allowActivation) return;
    m_async.pop_front();
    Switch(head->scene);
    // Set after Switch, so the sceneLoaded listeners still see this operation as not done.
    head->progress = 1.0f;
    head->done = true;
    auto callbacks = std::move(head->callbacks);
    head->callbacks.clear();
    for (auto& callback : callbacks) {
        Guarded("a scene load completion", [&] { callback(); });
    }
}

void SceneManager::Switch(const std::string& name) {
    const auto it = m_builders.find(name);
    if (it == m_builders.end()) return;
    // A copy, since the builder may register its own name again and replace the stored function
    // while it runs.
    const Builder builder = it->second;
    Lifecycle& lifecycle = m_engine.lifecycle();

    // Runs while the old scene is still the active one.
    lifecycle.DestroySceneObjects(*m_active);
    m_active = std::make_unique<Scene>(name);
    Lifecycle::RootsChanged();
    Scene& scene = *m_active;

    const std::size_t mark = lifecycle.BeginStaging();
    if (builder) Guarded("the builder of scene \"" + name + "\"", [&] { builder(scene); });
    // Reached even when the builder throws, so the staging begun above is ended in every case.
    lifecycle.EndStaging(mark);
    NotifyLoaded(scene);
}

void SceneManager::NotifyLoaded(Scene& scene) {
    // Works from a snapshot of ids, so listeners may add or remove others: one added now waits for
    // the next load, and one removed before its turn is skipped.
    std::vector<ListenerId> ids;
    ids.reserve(m_listeners.size());
    for (const auto& l : m_listeners) ids.push_back(l.first);
    for (const ListenerId id : ids) {
        const auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                                     [id](const auto& l) { return l.first == id; });
        if (it == m_listeners.end()) continue;
        // Copied so that a listener can remove itself while running.
        const auto listener = it->second;
        Guarded("a sceneLoaded listener", [&] { listener(scene); });
    }
}

void SceneManager::DestroyAllObjects() {
    Lifecycle& lifecycle = m_engine.lifecycle();
    // Destroying objects may create new ones in either scene, so the pass repeats until both are
    // empty, but at most four times.
    for (int round = 0; round < 4; ++round) {
        if (m_active->rootCount() == 0 && m_dontDestroy->rootCount() == 0) break;
        lifecycle.DestroySceneObjects(*m_active);
        lifecycle.DestroySceneObjects(*m_dontDestroy);
    }
}

}  // namespace delve::engine
