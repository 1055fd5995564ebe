/*
 * Runs the reset as a coroutine that first leaves the current scene, then wipes data and releases
 * what the main scene held, and finally reloads the start-up scene. The frame waits between the
 * steps keep the wipe out of the frame that requested the scene change.
 */
#include "game/startup/GameReset.h"

#include <exception>
#include <string>

#include "core/config/StringCache.h"
#include "core/lifetimes/RoutineHost.h"
#include "core/sceneflow/SceneKind.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneNames.h"
#include "platform/app/Files.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"
#include "core/files/PersistentDataPath.h"
#include "state/save/SaveLoad.h"
#include "world/editor/ARService.h"

namespace delve {
namespace {

// The reset forgets the custom level and deletes its file.
void DeleteCustomLevelFile() {
    ARService::Instance().DebugDeleteARLevel();
}

}  // namespace

void GameReset::ResetGame() {
    RoutineHost::StartRoutine(ResetRoutine());
}

engine::Routine GameReset::ResetRoutine() {
    engine::SceneManager::Current().LoadScene(SceneNames::kEmpty);
    co_await engine::WaitForFrames(1);

    SaveLoad::Instance().DebugResetData(PlayerData::Instance());
    DeleteCustomLevelFile();
    // Runs the release steps registered for the main scene, which drop its registries.
    SceneLoadHelper::ReleaseScenes({SceneKind::Main});
    // A failure here is only logged: by now the progress is gone, and an escaping exception would
    // leave the app in the empty scene, never reaching the final load.
    try {
        StringCache::Instance().Clear();
    } catch (const std::exception& e) {
        io::Log::Error(std::string("Configuration cache cannot be cleared: ") + e.what());
    }
    co_await engine::WaitForFrames(1);

    // The engine layer holds no assets that nothing references: nothing to release.
    co_await engine::WaitForFrames(1);

    SceneLoadHelper::LoadInitSceneNow();
}

}  // namespace delve
