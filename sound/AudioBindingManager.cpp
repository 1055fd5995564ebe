/*
 * Keeps one process-wide reference to the scene's sound registry, set by Construct, emptied by
 * Release and read by Instance.
 */
#include "sound/AudioBindingManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {

engine::Ref<AudioBindingManager>& AudioBindingManager::Bound() {
    static engine::Ref<AudioBindingManager> bound;
    return bound;
}

AudioBindingManager* AudioBindingManager::Instance() {
    return Bound().Get();
}

void AudioBindingManager::Construct() {
    // Cleared first, so a scene without the object leaves nothing bound instead of the previous
    // registry.
    Bound().Reset();
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return;
    if (engine::GameObject* audio = engine->FindObject(kObjectName)) {
        Bound() = audio->GetComponent<AudioBindingManager>();
    }
}

void AudioBindingManager::Release() {
    Bound().Reset();
}

}  // namespace delve
