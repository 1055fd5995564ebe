#pragma once
// The only way to change scene. Every switch but the immediate restart first loads "Empty", waits
// one frame so that the old scene, its loader and everything tied to it are gone, releases the
// scenes' models, and then loads the target. The switch runs on a host that survives scene loads
// and cannot be cancelled; the entry points return at once.
//
// Releasing a scene kind means: every registered runner (SingletonManager::ReleaseAll), then the
// release steps that kind's installer registered (its scene registries), in registration order.
// Every switch releases every kind, the kinds its target concerns first, so that no registry of any
// scene is left pointing at a scene that is gone, and then waits for the file writer (at most its
// bounded wait) so that what the old scene saved is on disk before the next one starts.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/sceneflow/SceneKind.h"
#include "platform/engine/routines/Routine.h"

namespace delve {

class SceneLoadHelper {
public:
    static constexpr const char* kHostName = "SceneLoadHelper";

    SceneLoadHelper() = delete;

    // Releases, then loads "Initialize" at the end of this frame, without passing "Empty".
    static void LoadInitSceneNow();
    // "Empty", then one frame later LoadInitSceneNow.
    static void LoadInitScene();
    // "Empty", then "Main".
    static void LoadMainScene();
    // "Empty", then "AR".
    static void LoadARScene();
    // "Empty", then "LevelEditor".
    static void LoadSimpleEditorScene();
    // "Empty", then "TimeMachine".
    static void LoadGamblingScene();

    // Adds a step to a kind's release (an installer's registries). Installers register once per
    // process.
    static void AddReleaseStep(SceneKind kind, std::function<void()> step);
    // Forgets every release step (for tests, which stand for fresh processes).
    static void ClearReleaseSteps();
    // Releases every registered runner, then runs the kind's release steps.
    static void ReleaseScene(SceneKind kind);
    // Releases the given kinds in the given order, then every other kind.
    static void ReleaseScenes(std::initializer_list<SceneKind> first);

private:
    static void StartSwitch(std::string target, std::vector<SceneKind> releases);
    static engine::Routine SwitchThroughEmpty(std::string target, std::vector<SceneKind> releases);
    static void ReleaseInOrder(const std::vector<SceneKind>& first);
    static std::vector<std::function<void()>>& Steps(SceneKind kind);
};

}  // namespace delve
