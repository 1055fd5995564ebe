#pragma once
// The owner of a scene's lifetime: every scene but "Empty" holds one. Runners tie their
// subscriptions to the current loader (`.AddTo(SceneLoader::Instance())`), so they end when the
// loader goes with its scene, and the game clock runs as routines on it.
//
// The first loader of the process sends it through "Initialize" whatever scene it started in,
// remembering that scene in InitialScene; the start-up sequence continues into it later. The
// loaders of "Main" and "TimeMachine" release the previous scene's model and drive their scenes'
// installers through SceneInstallerHooks.

#include <string>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/CompositeDisposable.h"

namespace delve {

class SceneLoader : public engine::Behaviour {
public:
    SceneLoader() = default;

    // The loader of the current scene; nullptr while none is loaded (the frame in "Empty").
    [[nodiscard]] static SceneLoader* Instance() { return s_instance.Get(); }
    // A loader was created in "Initialize" at least once in this process.
    [[nodiscard]] static bool Loaded() { return m_loaded; }
    // The scene the process started in when that was not "Initialize"; "" otherwise.
    [[nodiscard]] static const std::string& InitialScene() { return s_initialScene; }
    // The state of a fresh process, for tests.
    static void ResetProcessStateForTests();

    // The subscriptions tied to this scene: disposed when the loader is destroyed.
    [[nodiscard]] rx::CompositeDisposable& Disposables() { return m_disposables; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SceneStartedNextFrame();

    rx::CompositeDisposable m_disposables;
    // This loader sent the process to "Initialize"; it builds nothing.
    bool m_redirected = false;

    inline static engine::Ref<SceneLoader> s_instance;
    inline static bool m_loaded = false;
    inline static std::string s_initialScene;
};

}  // namespace delve
