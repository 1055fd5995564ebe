#include "platform/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace delve::audio {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : m_name(std::move(name)), m_parent(std::move(parent)) {}

void AudioMixerGroup::SetVolumeDb(float db) {
    if (!std::isfinite(db)) return;
    m_volumeDb = std::clamp(db, kMinVolumeDb, kMaxVolumeDb);
}

float AudioMixerGroup::gain() const {
    if (m_volumeDb <= kMinVolumeDb) return 0.0f;
    return static_cast<float>(std::pow(10.0, static_cast<double>(m_volumeDb) / 20.0));
}

float AudioMixerGroup::effectiveGain() const {
    float g = 1.0f;
    // The parent chain is short and acyclic (a group only ever gets a parent made before it).
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->m_parent.get()) {
        g *= group->gain();
    }
    return g;
}

}  // namespace delve::audio
