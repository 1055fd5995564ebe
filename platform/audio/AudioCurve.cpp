/*
 * Builds curves from keys and evaluates them at a time. Every key enters through AddKey, which
 * keeps the list sorted with no two keys at the same time. Evaluate relies on that for its binary
 * search and for dividing by the gap between neighbours.
 */
#include "platform/audio/AudioCurve.h"

#include <algorithm>
#include <cmath>

namespace delve::audio {

AudioCurve::AudioCurve(std::initializer_list<AudioKeyframe> keys) {
    for (const auto& key : keys) AddKey(key);
}

AudioCurve AudioCurve::Constant(float value) {
    return AudioCurve({{0.0f, value, 0.0f, 0.0f}});
}

AudioCurve AudioCurve::Linear(float t0, float v0, float t1, float v1) {
    // With equal times there is no slope to compute; the second key then replaces the first,
    // leaving a flat curve at v1.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AudioCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AudioCurve AudioCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AudioCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void AudioCurve::AddKey(const AudioKeyframe& key) {
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) return;
    auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const AudioKeyframe& k, float t) { return k.time < t; });
    if (it != m_keys.end() && it->time == key.time) {
        *it = key;
    } else {
        m_keys.insert(it, key);
    }
}

float AudioCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    // Settling both ends first, NaN included, guarantees below that time has a key on each side.
    if (std::isnan(time) || time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;

    // The first key later than time; the segment runs from the key before it.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                 [](float t, const AudioKeyframe& k) { return t < k.time; });
    const AudioKeyframe& k1 = *next;
    const AudioKeyframe& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    const float s = (time - k0.time) / span;

    const float slope = (k1.value - k0.value) / span;
    // Linear computes its slopes by the same formula, so its curves take this branch: from (0, 0)
    // to (2, 1) the slope is 0.5 and time 1 gives 0.5.
    if (k0.outTangent == slope && k1.inTangent == slope)
        return k0.value + (k1.value - k0.value) * s;
    // An infinite tangent holds the segment at its start value (a step).
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;

    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are value per unit of time, so span scales them to the segment. An ease from 0 to 1
    // gives h01 alone, 0.15625 at a quarter of the way.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace delve::audio
