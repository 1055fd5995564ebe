#pragma once
// Scenes by name. A scene is a builder function registered under its name; loading one replaces
// the active scene at the end of a frame: every object of the old scene is destroyed (OnDisable,
// OnDestroy) except those kept with DontDestroyOnLoad, a new scene of that name becomes active,
// the builder makes its objects (their Awake and OnEnable run once the builder returns, in
// hierarchy order), and the sceneLoaded listeners run. Start follows in the next frame.
//
// LoadScene switches at the end of the frame in which it is called (the last call of a frame
// wins). LoadSceneAsync spreads the load over a few frames: progress rises at each of the next
// asyncLoadSteps() frame ends to 0.9, and at the following frame end the scene switches, progress
// becomes 1 and the operation is done. Background loads run one at a time, in request order; a
// LoadScene in between switches at its own frame end. A load requested while a frame end is
// already switching scenes (from an Awake of the new scene, say) waits for the next frame end.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/Scene.h"

namespace delve::engine {

class Engine;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using ListenerId = std::uint64_t;
    static constexpr const char* kDontDestroyOnLoadName = "DontDestroyOnLoad";

    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The scene manager of the running engine.
    static SceneManager& Current();

    // Registers (or replaces) the builder of a scene; an empty builder makes an empty scene.
    void Register(std::string name, Builder builder);
    [[nodiscard]] bool IsRegistered(std::string_view name) const;

    // Unknown names are logged as errors and change nothing.
    void LoadScene(std::string_view name);
    // Unknown names are logged as errors and give an operation that is not valid.
    AsyncOperation LoadSceneAsync(std::string_view name);

    [[nodiscard]] Scene& activeScene() const { return *m_active; }
    [[nodiscard]] const std::string& activeSceneName() const { return m_active->name(); }
    [[nodiscard]] Scene& dontDestroyOnLoadScene() const { return *m_dontDestroy; }
    // A load is pending or in progress.
    [[nodiscard]] bool isLoading() const { return m_pending.has_value() || !m_async.empty(); }

    // Listeners run in the order added, after the new scene's Awake and OnEnable.
    ListenerId AddSceneLoadedListener(std::function<void(Scene&)> listener);
    void RemoveSceneLoadedListener(ListenerId id);

    [[nodiscard]] int asyncLoadSteps() const { return m_asyncSteps; }
    // Frame ends a background load takes before the switch frame (at least 1; 3 by default).
    void SetAsyncLoadSteps(int steps);

    // The end-of-frame work: switches scenes as requested. Called by the Engine.
    void ProcessEndOfFrame();
    // Destroys the objects of every scene. Called by the Engine when it shuts down.
    void DestroyAllObjects();

private:
    void Switch(const std::string& name);
    void NotifyLoaded(Scene& scene);

    Engine& m_engine;
    std::map<std::string, Builder, std::less<>> m_builders;
    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_dontDestroy;
    std::optional<std::string> m_pending;
    std::deque<std::shared_ptr<AsyncOperation::State>> m_async;
    std::vector<std::pair<ListenerId, std::function<void(Scene&)>>> m_listeners;
    ListenerId m_nextListener = 0;
    int m_asyncSteps = 3;
};

}  // namespace delve::engine
