/*
 * Makes every clip's length finite and non-negative at construction; no setter changes it
 * afterwards.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <utility>

namespace delve::audio {

AudioClip::AudioClip(std::string name, float length)
    : m_name(std::move(name)), m_length(std::isfinite(length) && length > 0.0f ? length : 0.0f) {}

}  // namespace delve::audio
