/*
 * Forwards queueing, registration and triggering to the one shared event router, and each
 * controller's Update has that router process its queue. Separately, Instance finds one controller
 * on demand and keeps a reference to it. The two are independent, so events can be queued before
 * any controller has been found.
 */
#include "sound/AudioController.h"

#include "platform/engine/Engine.h"
#include "sound/AudioLog.h"
#include "sound/events/AudioEventRouter.h"

namespace delve {

engine::Ref<AudioController>& AudioController::Kept() {
    static engine::Ref<AudioController> kept;
    return kept;
}

AudioController* AudioController::Instance() {
    engine::Ref<AudioController>& kept = Kept();
    // A kept controller that has been destroyed reads as null here, so the search below runs
    // again.
    if (AudioController* controller = kept.Get()) return controller;
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return nullptr;
    AudioController* found = engine->FindObjectOfType<AudioController>();
    // Finding nothing is not remembered, so the next call searches again.
    if (found == nullptr) return nullptr;
    kept = found;
    // Without this the found object would end with its scene, and the kept reference would become
    // empty.
    engine::Object::DontDestroyOnLoad(found->gameObject());
    return found;
}

bool AudioController::QueueEvent(std::shared_ptr<const IEvent> event) {
    return AudioEventRouter::Shared().QueueEvent(std::move(event));
}

bool AudioController::RegisterListener(IEventListener* listener, std::string_view eventName) {
    return AudioEventRouter::Shared().RegisterListener(listener, eventName);
}

bool AudioController::UnregisterListener(IEventListener* listener, std::string_view eventName) {
    return AudioEventRouter::Shared().UnregisterListener(listener, eventName);
}

bool AudioController::TriggerEvent(const IEvent& event) {
    return AudioEventRouter::Shared().TriggerEvent(event);
}

void AudioController::ProcessAudioEventQueue() {
    AudioEventRouter::Shared().ProcessQueue();
}

void AudioController::Log(std::string_view text) {
    AudioLog::Log(text);
}
void AudioController::LogWarning(std::string_view text) {
    AudioLog::LogWarning(text);
}
void AudioController::LogError(std::string_view text) {
    AudioLog::LogError(text);
}

void AudioController::ResetSharedState() {
    AudioEventRouter::Shared().Reset();
    Kept().Reset();
}

void AudioController::Update() {
    ProcessAudioEventQueue();
}

}  // namespace delve
