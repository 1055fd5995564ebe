#pragma once
// The clips the build ships, by name, with their lengths in seconds: what the sound tree plays and
// what the desktop backend renders. RegisterClips puts them in the engine's clip library.

#include <span>
#include <string_view>

namespace delve::scenes {

struct ClipEntry {
    std::string_view name;
    float length;
};

class ClipTable {
public:
    [[nodiscard]] static std::span<const ClipEntry> Entries();
    // Registers every clip with audio::AudioClips (again: the same clips).
    static void RegisterClips();
};

}  // namespace delve::scenes
