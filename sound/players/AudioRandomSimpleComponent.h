#pragma once
// A sound player that plays a clip picked at random from its list for every play (see
// AudioPlayerComponent).

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "sound/players/AudioPlayerComponent.h"

namespace delve {

class AudioRandomSimpleComponent : public AudioPlayerComponent {
public:
    AudioRandomSimpleComponent() = default;

    std::vector<std::shared_ptr<const audio::AudioClip>> m_audioClip;

protected:
    [[nodiscard]] bool HasClip() const override { return !m_audioClip.empty(); }
    std::shared_ptr<const audio::AudioClip> PickClip() override;
    [[nodiscard]] bool ReclaimsWaitingLoopingVoices() const override { return true; }
};

}  // namespace delve
