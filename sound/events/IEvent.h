#pragma once
// A queued sound event as listeners see it: a name, an optional parent object, an action and a
// float value.

#include <string>

#include "sound/events/AudioEventAction.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

class IEvent {
public:
    virtual ~IEvent() = default;

    [[nodiscard]] virtual const std::string& GetName() const = 0;
    // The scene object the sound belongs to, or nullptr (also once that object is gone).
    [[nodiscard]] virtual engine::GameObject* GetParentObject() const = 0;
    [[nodiscard]] virtual AUDIOEVENTACTION GetAudioEventAction() const = 0;
    [[nodiscard]] virtual std::string GetAudioEventActionString() const = 0;
    [[nodiscard]] virtual float GetAudioFloatParameter() const = 0;
};

}  // namespace delve
