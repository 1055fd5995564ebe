#pragma once
// The ears of the scene: a component, usually on the camera, from which the distance of 3D sounds
// is measured. With several enabled listeners the one enabled first is used.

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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<AudioListener*>& Enabled();
};

}  // namespace delve::audio
