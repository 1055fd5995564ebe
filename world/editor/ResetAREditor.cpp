/*
 * Has the current engine's scene manager load the scene again; without a current engine nothing
 * happens.
 */
#include "world/editor/ResetAREditor.h"

#include "core/sceneflow/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneManager.h"

namespace delve {

void ResetAREditor::OnResetGame() {
    if (engine::Engine* engine = engine::Engine::TryCurrent())
        engine->Scenes().LoadScene(SceneNames::kAR);
}

}  // namespace delve
