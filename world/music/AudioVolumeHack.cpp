/*
 * Mutes whichever of the two group references resolve, once, when the behaviour starts.
 */
#include "world/music/AudioVolumeHack.h"

#include "sound/players/AudioGroupComponent.h"

namespace delve {

void AudioVolumeHack::Start() {
    for (const engine::Ref<AudioGroupComponent>& group : {m_music, m_sfx}) {
        if (AudioGroupComponent* g = group.Get()) g->SetVolume(0.0f);
    }
}

}  // namespace delve
