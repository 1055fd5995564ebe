#pragma once
// The clip library of the process: every clip the build ships, by name, with its length, as the
// content's clip table registers them. Sound components take their clips from here; the desktop
// backend finds the samples of a clip by the same name. Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace delve::audio {

class AudioClips {
public:
    // Registers a clip, or returns the one already registered under that name when it has the
    // same length. A clip registered again with another length is replaced by a new clip (those
    // who hold the old one keep it). An empty name is refused (nullptr).
    static std::shared_ptr<const AudioClip> Register(std::string name, float length);
    // The clip of that name, or nullptr.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Find(std::string_view name);
    [[nodiscard]] static std::vector<std::shared_ptr<const AudioClip>> All();
    [[nodiscard]] static std::size_t Count();
    // Forgets every clip (a fresh process, for tests).
    static void Clear();
};

}  // namespace delve::audio
