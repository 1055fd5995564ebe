#pragma once
// The sound registry of a scene: a component on the scene object "Audio" holding the top sound
// groups and the upgrade-bought sound, reachable through Instance once the scene installer has
// bound it, so that runners and the main registry find them.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class AudioComponent;
class AudioGroupComponent;

class AudioBindingManager : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Audio";

    AudioBindingManager() = default;
    AudioBindingManager(const AudioBindingManager& other) = default;

    // The bound registry, or nullptr.
    [[nodiscard]] static AudioBindingManager* Instance();
    // Binds the registry of the active scene object "Audio"; none when there is no such object or
    // it carries no registry.
    static void Construct();
    static void Release();

    engine::Ref<AudioGroupComponent> MasterVolume;
    engine::Ref<AudioGroupComponent> MusicVolume;
    engine::Ref<AudioGroupComponent> SFXVolume;
    engine::Ref<AudioGroupComponent> UIVolume;
    engine::Ref<AudioGroupComponent> AmbientVolume;
    engine::Ref<AudioGroupComponent> EnvironmentVolume;
    engine::Ref<AudioGroupComponent> CharacterSoundsVolume;
    engine::Ref<AudioComponent> UpgradeBoughtSound;

private:
    static engine::Ref<AudioBindingManager>& Bound();
};

}  // namespace delve
