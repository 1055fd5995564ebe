#pragma once
// Plays a sound event when the scene asks (an animation or a button calls Play); the event is
// made on the first call and reused, with the chosen object as its parent.

#include <memory>
#include <string>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

class AudioEvent;

class ToolkitClip : public engine::Behaviour {
public:
    ToolkitClip() = default;
    ToolkitClip(std::string eventName, engine::GameObject* target)
        : m_audioEventName(std::move(eventName)), m_targetObject(target) {}
    ToolkitClip(const ToolkitClip& other)
        : Behaviour(other),
          m_audioEventName(other.m_audioEventName),
          m_targetObject(other.m_targetObject) {}

    void Play();

    std::string m_audioEventName;
    engine::Ref<engine::GameObject> m_targetObject;

private:
    std::shared_ptr<const AudioEvent> m_audioEvent;
};

}  // namespace delve
