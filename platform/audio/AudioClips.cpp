/*
 * Keeps one process-wide map from name to shared clip, which every method reaches through the same
 * accessor. Register adds or replaces entries, and the lookups hand out shared pointers, so a clip
 * dropped from the map lives on while someone holds it.
 */
#include "platform/audio/AudioClips.h"

#include <map>
#include <utility>

namespace delve::audio {

namespace {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Library() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> library;
    return library;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Register(std::string name, float length) {
    if (name.empty()) return nullptr;
    auto clip = std::make_shared<const AudioClip>(name, length);
    auto& library = Library();
    auto it = library.find(name);
    if (it != library.end()) {
        // Both lengths went through the same constructor, so exact comparison is enough:
        // registering a name twice at 0.5 returns the first clip.
        if (it->second->length() == clip->length()) return it->second;
        it->second = clip;
        return clip;
    }
    // clip was built from a copy of name, so the original can still be moved into the key.
    library.emplace(std::move(name), clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClips::Find(std::string_view name) {
    auto& library = Library();
    auto it = library.find(name);
    return it == library.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<const AudioClip>> AudioClips::All() {
    std::vector<std::shared_ptr<const AudioClip>> out;
    for (const auto& [name, clip] : Library()) out.push_back(clip);
    return out;
}

std::size_t AudioClips::Count() {
    return Library().size();
}

void AudioClips::Clear() {
    Library().clear();
}

}  // namespace delve::audio
