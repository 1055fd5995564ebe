/*
 * Builds an event from the trigger's settings and queues it, with a quit listener per instance to
 * silence teardown firing.
 */
#include "sound/events/AudioEventTriggerBase.h"

#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"

namespace delve {

AudioEventTriggerBase::AudioEventTriggerBase() {
    m_quitListener =
        app::Application::Instance().AddQuitListener([this] { m_applicationQuitting = true; });
}

// The copy needs a quit listener of its own, since the callback captures this. Copying the id
// instead would make two destructors remove the same listener.
AudioEventTriggerBase::AudioEventTriggerBase(const AudioEventTriggerBase& other)
    : Behaviour(other),
      m_audioEventName(other.m_audioEventName),
      m_audioEventAction(other.m_audioEventAction),
      m_ignoreObject(other.m_ignoreObject),
      m_parentObject(other.m_parentObject),
      m_applicationQuitting(other.m_applicationQuitting) {
    m_quitListener =
        app::Application::Instance().AddQuitListener([this] { m_applicationQuitting = true; });
}

AudioEventTriggerBase::~AudioEventTriggerBase() {
    // The callback holds a raw this, so it must not outlive the trigger.
    app::Application::Instance().RemoveListener(m_quitListener);
}

void AudioEventTriggerBase::Fire() {
    // Stays null when the object is ignored or the trigger is not attached; m_parentObject then
    // keeps its earlier value.
    engine::GameObject* parent = nullptr;
    if (!m_ignoreObject && attached()) {
        m_parentObject = &gameObject();
        parent = &gameObject();
    }
    AudioController::QueueEvent(AudioEvent(m_audioEventName, m_audioEventAction, parent));
}

void AudioEventTriggerBase::FireAtTeardown() {
    if (m_applicationQuitting) return;
    if (AudioController::Instance() == nullptr) return;
    Fire();
}

}  // namespace delve
