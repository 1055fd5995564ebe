/*
 * Runs the three scene changes through one shared path: Start raises the pending flag, shows the
 * overlay and starts a routine that waits and then loads. Work that must happen before leaving,
 * such as calling the installer, is done at once, and only the load is delayed.
 */
#include "world/editor/EditorSceneSwitch.h"

#include <functional>

#include "core/lifetimes/RoutineHost.h"
#include "core/registries/ARBindingManager.h"
#include "core/registries/BindingManager.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneNames.h"
#include "world/editor/ARInstaller.h"
#include "platform/engine/Engine.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "state/record/PlayerData.h"

namespace delve {

namespace {

void ShowTransition(engine::GameObject* overlay) {
    if (overlay != nullptr) overlay->SetActive(true);
}

// Without a running engine the answer is false, which SwitchEditor takes as a request for the AR
// editor.
bool InARScene() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine != nullptr && engine->Scenes().activeSceneName() == SceneNames::kAR;
}

// The load function is taken by value because the caller has returned long before the wait ends.
// The flag is passed by pointer and must outlive the wait, which the static s_pending does.
engine::Routine WaitThenSwitch(std::function<void()> load, bool* pending) {
    co_await engine::WaitForSeconds(EditorSceneSwitch::kTransitionSeconds);
    *pending = false;
    load();
}

void Start(engine::GameObject* overlay, std::function<void()> load, bool& pending) {
    if (pending) return;
    pending = true;
    ShowTransition(overlay);
    RoutineHost::StartRoutine(WaitThenSwitch(std::move(load), &pending));
}

}  // namespace

void EditorSceneSwitch::EnterEditor() {
    BindingManager* registry = BindingManager::Instance();
    Start(
        registry != nullptr ? registry->SceneTransition.Get() : nullptr,
        [] {
            // The choice is read after the wait, when the load runs, not when the player asked.
            if (PlayerData::Instance().AREditorChosen.Value()) {
                SceneLoadHelper::LoadARScene();
            } else {
                SceneLoadHelper::LoadSimpleEditorScene();
            }
        },
        s_pending);
}

void EditorSceneSwitch::SwitchEditor() {
    // Start has the same guard, but by then the installer would have been called and the stored
    // choice flipped a second time.
    if (s_pending) return;
    if (ARInstaller* installer = ARInstaller::Instance()) installer->OnChangeEditor();
    const bool toAR = !InARScene();
    PlayerData::Instance().AREditorChosen.Value(toAR);
    ARBindingManager* registry = ARBindingManager::Instance();
    Start(
        registry != nullptr ? registry->SceneTransition.Get() : nullptr,
        [toAR] {
            if (toAR) {
                SceneLoadHelper::LoadARScene();
            } else {
                SceneLoadHelper::LoadSimpleEditorScene();
            }
        },
        s_pending);
}

void EditorSceneSwitch::LeaveEditor() {
    // Checked before the installer is called, so a repeated request does not run its exit work
    // again.
    if (s_pending) return;
    if (ARInstaller* installer = ARInstaller::Instance()) installer->OnExitAREditor();
    ARBindingManager* registry = ARBindingManager::Instance();
    Start(
        registry != nullptr ? registry->SceneTransition.Get() : nullptr,
        [] { SceneLoadHelper::LoadMainScene(); }, s_pending);
}

}  // namespace delve
