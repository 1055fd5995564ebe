#pragma once
// The sound event record game code queues on the AudioController: an event name (exact,
// case-sensitive), an action, an optional parent object (whose voices it addresses and whose
// position they follow) and a float value, 1.0 unless given. One event may be queued many times.

#include <string>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "sound/events/IEvent.h"

namespace delve {

class AudioEvent final : public IEvent {
public:
    AudioEvent(std::string name, AUDIOEVENTACTION action);
    AudioEvent(std::string name, AUDIOEVENTACTION action, engine::GameObject* parentObject);
    // An event that carries a value to mixer parameters (action FloatParameter).
    AudioEvent(std::string name, float value, engine::GameObject* parentObject);

    [[nodiscard]] const std::string& GetName() const override { return m_eventName; }
    [[nodiscard]] engine::GameObject* GetParentObject() const override {
        return m_parentObject.Get();
    }
    [[nodiscard]] AUDIOEVENTACTION GetAudioEventAction() const override {
        return m_audioEventAction;
    }
    [[nodiscard]] std::string GetAudioEventActionString() const override;
    [[nodiscard]] float GetAudioFloatParameter() const override { return m_floatParameter; }

private:
    std::string m_eventName;
    AUDIOEVENTACTION m_audioEventAction;
    engine::Ref<engine::GameObject> m_parentObject;
    float m_floatParameter = 1.0f;
};

}  // namespace delve
