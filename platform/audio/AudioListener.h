#pragma once
// The ears of the scene: a component, usually on the camera, from which the distance of 3D sounds
// is measured. With several enabled listeners the one enabled first is used. The listener's pause
// holds every source that does not ignore it (a full-screen video over the game): such a source
// neither advances nor is heard until the pause ends, and goes on where it was.

#include <vector>

#include "platform/engine/scene/Behaviour.h"

namespace delve::audio {
using engine::Behaviour;

class AudioListener : public Behaviour {
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) : Behaviour(other) {}
    ~AudioListener() override;

    // The listener in use (the first one enabled that is still enabled), or nullptr.
    [[nodiscard]] static AudioListener* Main();

    // The listener's pause, for the whole process; false at first.
    [[nodiscard]] static bool pause();
    static void SetPause(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<AudioListener*>& Enabled();
};

}  // namespace delve::audio
