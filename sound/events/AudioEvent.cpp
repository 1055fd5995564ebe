/*
 * The constructors fill the whole record and there are no setters, so one event can be queued
 * repeatedly with the same content.
 */
#include "sound/events/AudioEvent.h"

#include <utility>

namespace delve {

// The parent reference stays empty and the float value stays 1.0.
AudioEvent::AudioEvent(std::string name, AUDIOEVENTACTION action)
    : m_eventName(std::move(name)), m_audioEventAction(action) {}

AudioEvent::AudioEvent(std::string name, AUDIOEVENTACTION action, engine::GameObject* parentObject)
    : m_eventName(std::move(name)), m_audioEventAction(action), m_parentObject(parentObject) {}

AudioEvent::AudioEvent(std::string name, float value, engine::GameObject* parentObject)
    : m_eventName(std::move(name)),
      m_audioEventAction(AUDIOEVENTACTION::FloatParameter),
      m_parentObject(parentObject),
      m_floatParameter(value) {}

std::string AudioEvent::GetAudioEventActionString() const {
    return ToString(m_audioEventAction);
}

}  // namespace delve
