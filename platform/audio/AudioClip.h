#pragma once
// A piece of recorded sound as the engine knows it: a name (how the game and the desktop backend
// find its samples) and a length in seconds. Clips are shared, immutable assets; sources hold them
// through std::shared_ptr.

#include <string>

namespace delve::audio {

class AudioClip {
public:
    // A negative or non-finite length counts as 0.
    AudioClip(std::string name, float length);

    [[nodiscard]] const std::string& name() const { return m_name; }
    // Seconds, at pitch 1.
    [[nodiscard]] float length() const { return m_length; }

private:
    std::string m_name;
    float m_length;
};

}  // namespace delve::audio
