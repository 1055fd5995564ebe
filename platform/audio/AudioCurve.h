#pragma once
// A curve of keyframes (time, value, tangents) evaluated by cubic Hermite interpolation between
// neighbouring keys, and held flat before the first and after the last key. Sound uses it for fade
// shapes, for mapping a control value onto a mixer parameter and for custom distance roll-offs.
// A segment whose two tangents both equal its slope is evaluated as an exact straight line, so
// linear fades come out with exact float results.

#include <initializer_list>
#include <limits>
#include <vector>

namespace delve::audio {

struct AudioKeyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AudioCurve {
public:
    AudioCurve() = default;
    AudioCurve(std::initializer_list<AudioKeyframe> keys);

    // A flat curve of one key.
    static AudioCurve Constant(float value);
    // A straight line from (t0, v0) to (t1, v1), flat outside.
    static AudioCurve Linear(float t0, float v0, float t1, float v1);
    // An S-shaped curve from (t0, v0) to (t1, v1) with flat tangents at both ends.
    static AudioCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Inserts a key in time order; a key at the time of an existing one replaces it. Keys with a
    // non-finite time or value are ignored.
    void AddKey(const AudioKeyframe& key);
    [[nodiscard]] const std::vector<AudioKeyframe>& keys() const { return m_keys; }
    [[nodiscard]] bool empty() const { return m_keys.empty(); }

    // 0 for a curve without keys. A non-finite time reads as the nearest end (NaN: the start).
    [[nodiscard]] float Evaluate(float time) const;

private:
    std::vector<AudioKeyframe> m_keys;
};

}  // namespace delve::audio
