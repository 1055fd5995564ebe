#pragma once
// What a sound player offers to listeners and to a random player above it. parent is the event's
// parent object, or nullptr.

namespace delve::engine {
class GameObject;
}

namespace delve {

class IPlayableAudioComponent {
public:
    virtual ~IPlayableAudioComponent() = default;

    virtual void Play(engine::GameObject* parent) = 0;
    virtual void Pause(engine::GameObject* parent) = 0;
    virtual void PauseAll() = 0;
    virtual void Stop(engine::GameObject* parent) = 0;
    virtual void StopAll() = 0;
};

}  // namespace delve
