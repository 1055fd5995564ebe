/*
 * Supplies the base player with one shared clip, so each pick gives the same clip until
 * m_audioClip is reassigned.
 */
#pragma once
// A sound player of one clip (see AudioPlayerComponent).

#include <memory>

#include "platform/audio/AudioClip.h"
#include "sound/players/AudioPlayerComponent.h"

namespace delve {

class AudioComponent : public AudioPlayerComponent {
public:
    AudioComponent() = default;

    std::shared_ptr<const audio::AudioClip> m_audioClip;

protected:
    [[nodiscard]] bool HasClip() const override { return m_audioClip != nullptr; }
    // Null while no clip is set, the case in which HasClip is false.
    std::shared_ptr<const audio::AudioClip> PickClip() override { return m_audioClip; }
    [[nodiscard]] bool ReclaimsWaitingLoopingVoices() const override { return false; }
};

}  // namespace delve
