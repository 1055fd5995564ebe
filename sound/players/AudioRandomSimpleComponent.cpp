/*
 * Draws one clip per play, repeats allowed; an empty list gives nullptr and a single clip needs no
 * draw.
 */
#include "sound/players/AudioRandomSimpleComponent.h"

#include <algorithm>

#include "platform/engine/random/Random.h"

namespace delve {

std::shared_ptr<const audio::AudioClip> AudioRandomSimpleComponent::PickClip() {
    if (m_audioClip.empty()) return nullptr;
    if (m_audioClip.size() == 1) return m_audioClip.front();
    const int count = static_cast<int>(std::min<std::size_t>(m_audioClip.size(), 1u << 30));
    // The clamp keeps the index inside the list whatever Range returns.
    const int index = std::clamp(engine::Random::Current().Range(0, count), 0, count - 1);
    return m_audioClip[static_cast<std::size_t>(index)];
}

}  // namespace delve
