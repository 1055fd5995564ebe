#include "platform/audio/AudioMixerGroup.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace delve::audio {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : m_name(std::move(name)), m_parent(std::move(parent)) {}

void AudioMixerGroup::SetVolumeDb(float db) {
    if (!std::isfinite(db)) return;
    const float clamped = std::clamp(db, kMinVolumeDb, kMaxVolumeDb);
    // Mixer parameters write their volume every frame, mostly unchanged (the same to the bit, so
    // that a -0 still replaces a 0).
    if (std::bit_cast<std::uint32_t>(clamped) == std::bit_cast<std::uint32_t>(m_volumeDb)) return;
    m_volumeDb = clamped;
    m_gain = DecibelsToGain(m_volumeDb);
}

float AudioMixerGroup::DecibelsToGain(float db) {
    if (db <= kMinVolumeDb) return 0.0f;
    return static_cast<float>(std::pow(10.0, static_cast<double>(db) / 20.0));
}

}  // namespace delve::audio
