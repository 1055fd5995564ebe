#include "core/registries/ARBindingManager.h"

#include "platform/engine/Engine.h"
#include "platform/io/Log.h"

namespace delve {

engine::Ref<ARBindingManager>& ARBindingManager::Bound() {
    static engine::Ref<ARBindingManager> bound;
    return bound;
}

ARBindingManager* ARBindingManager::Instance() {
    return Bound().Get();
}

void ARBindingManager::Construct() {
    Bound().Reset();
    engine::Engine* engine = engine::Engine::TryCurrent();
    engine::GameObject* object = engine != nullptr ? engine->FindObject(kObjectName) : nullptr;
    ARBindingManager* registry =
        object != nullptr ? object->GetComponent<ARBindingManager>() : nullptr;
    if (registry == nullptr) {
        io::Log::Warning(
            "The scene has no active \"BindingManager\" object with its ARBindingManager");
        return;
    }
    Bound() = registry;
}

void ARBindingManager::Release() {
    Bound().Reset();
}

}  // namespace delve
