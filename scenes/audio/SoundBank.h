#pragma once
// The sound content of the scenes, as a scene editor would have laid it out: the "Audio" object
// with its registry (AudioBindingManager) and the sound tree below it — the groups Master, Music
// and SFX with UI, Ambient, Environment and Characters under SFX, one object per sound event with
// its listener and player — the audio mixer the groups send to, and the "AudioController" object
// that runs the event queue, kept across scene switches.
//
// Call Build from a scene builder ("Main", and any other scene that makes sound); the main
// installer then binds the registry with AudioBindingManager::Construct. The event names are in
// scenes/audio/SoundNames.h.

#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::scenes {

class SoundBank {
public:
    static constexpr const char* kControllerObjectName = "AudioController";

    // Registers the clips, builds "Audio" in the active scene and returns it; makes the
    // controller object first when the loaded scenes have no controller.
    static engine::GameObject& Build();
    // The mixer of the latest build.
    [[nodiscard]] static const std::shared_ptr<audio::AudioMixer>& Mixer();
};

}  // namespace delve::scenes
