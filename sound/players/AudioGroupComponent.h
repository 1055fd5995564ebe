#pragma once
// A sound group: an inner node of the sound tree that gathers the players, random players and
// groups of its child objects and passes its volume and pitch down to them (see
// AudioNodeComponent). The settings screen sets the user factor of the top groups.

#include "sound/players/AudioNodeComponent.h"

namespace delve {

class AudioGroupComponent : public AudioNodeComponent {
public:
    AudioGroupComponent() = default;

    // Accepts, in this order, an AudioComponent, AudioRandomComponent, AudioRandomSimpleComponent
    // or AudioGroupComponent of the child object.
    bool RegisterComponent(engine::GameObject& child) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RegisterWithParent();
};

}  // namespace delve
