#include "core/sceneflow/SceneLoader.h"

#include <string>

#include "core/sceneflow/SceneInstallerHooks.h"
#include "core/sceneflow/SceneKind.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneNames.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"

namespace delve {

void SceneLoader::ResetProcessStateForTests() {
    s_instance.Reset();
    m_loaded = false;
    s_initialScene.clear();
}

void SceneLoader::Awake() {
    s_instance = this;
    const std::string active = engine::SceneManager::Current().activeSceneName();
    m_loaded = m_loaded || active == SceneNames::kInitialize;
    if (!m_loaded) {
        // The process started elsewhere: start up first, then come back to this scene.
        s_initialScene = active;
        m_redirected = true;
        SceneLoadHelper::LoadInitSceneNow();
        // The scene is left at the end of this frame without its installer: its other objects
        // stay asleep (its screens would bind before there is anything to bind to).
        for (engine::GameObject* root : gameObject().scene().GetRootObjects()) {
            if (root != &gameObject()) root->SetActive(false);
        }
        return;
    }
    if (active == SceneNames::kMain) {
        SceneLoadHelper::ReleaseScene(SceneKind::Main);
    } else if (active == SceneNames::kTimeMachine) {
        SceneLoadHelper::ReleaseScene(SceneKind::Gamble);
    }
    if (auto hook = SceneInstallerHooks::Get(active).LoaderCreated) hook();
}

void SceneLoader::Start() {
    if (m_redirected) return;
    const auto hooks = SceneInstallerHooks::Get(engine::SceneManager::Current().activeSceneName());
    if (hooks.LoaderStarted) hooks.LoaderStarted();
    if (hooks.SceneStarted) StartRoutine(SceneStartedNextFrame());
}

engine::Routine SceneLoader::SceneStartedNextFrame() {
    co_await engine::WaitForFrames(1);
    if (auto hook = SceneInstallerHooks::Get(engine::SceneManager::Current().activeSceneName())
                        .SceneStarted)
        hook();
}

void SceneLoader::OnDestroy() {
    if (s_instance.Get() == this) s_instance.Reset();
    m_disposables.Dispose();
}

}  // namespace delve
