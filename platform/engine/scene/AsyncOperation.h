#pragma once
// The handle of a scene loading in the background (SceneManager::LoadSceneAsync): its progress
// from 0 to 1, whether it is done, and callbacks for its completion. A routine can co_await it. A
// default-made handle, or one for a scene that is not registered, is not valid: it never
// progresses and awaiting it does not wait.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace delve::engine {

class AsyncOperation {
public:
    AsyncOperation() = default;

    [[nodiscard]] bool IsValid() const { return m_state != nullptr; }
    // 0 when requested, rising over the loading frames to 0.9, then 1 when the scene is active.
    [[nodiscard]] float progress() const;
    [[nodiscard]] bool isDone() const;
    [[nodiscard]] const std::string& sceneName() const;

    // While false, the load stops at 0.9 and the scene is not switched.
    [[nodiscard]] bool allowSceneActivation() const;
    void SetAllowSceneActivation(bool allow);

    // Runs callback once when the load completes (after the scene's Awake and OnEnable and the
    // sceneLoaded listeners); at once when it already has.
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    struct State {
        std::string scene;
        float progress = 0.0f;
        int stepsDone = 0;
        bool done = false;
        bool allowActivation = true;
        std::vector<std::function<void()>> callbacks;
    };
    explicit AsyncOperation(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

}  // namespace delve::engine
