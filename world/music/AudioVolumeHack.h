#pragma once
// Silences the music and effects groups in its scene's first frame, until the settings volumes
// are applied again (they set the same user factors). A reference left empty is skipped.

#include <utility>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class AudioGroupComponent;

class AudioVolumeHack : public engine::Behaviour {
public:
    AudioVolumeHack() = default;
    AudioVolumeHack(engine::Ref<AudioGroupComponent> music, engine::Ref<AudioGroupComponent> sfx)
        : m_music(std::move(music)), m_sfx(std::move(sfx)) {}

    engine::Ref<AudioGroupComponent> m_music;
    engine::Ref<AudioGroupComponent> m_sfx;

protected:
    void Start() override;
};

}  // namespace delve
