/*
 * Finds the gamble scene's registry by object name and keeps it in one static reference that
 * Instance reads and Release empties.
 */
#include "core/registries/GamblingBindingManager.h"

#include "platform/engine/Engine.h"
#include "platform/io/Log.h"

namespace delve {

engine::Ref<GamblingBindingManager>& GamblingBindingManager::Bound() {
    static engine::Ref<GamblingBindingManager> bound;
    return bound;
}

GamblingBindingManager* GamblingBindingManager::Instance() {
    return Bound().Get();
}

void GamblingBindingManager::Construct() {
    // Cleared first, so when the engine, the object or the component is missing, Instance()
    // returns null and no earlier binding survives the warning below.
    Bound().Reset();
    engine::Engine* engine = engine::Engine::TryCurrent();
    engine::GameObject* object = engine != nullptr ? engine->FindObject(kObjectName) : nullptr;
    GamblingBindingManager* registry =
        object != nullptr ? object->GetComponent<GamblingBindingManager>() : nullptr;
    if (registry == nullptr) {
        io::Log::Warning(
            "The scene has no active \"BindingManager\" object with its GamblingBindingManager");
        return;
    }
    Bound() = registry;
}

void GamblingBindingManager::Release() {
    Bound().Reset();
}

}  // namespace delve
