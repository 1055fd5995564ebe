#pragma once
// An audio mixer: a tree of groups under a master group, and the float parameters it exposes by
// name. An exposed parameter is either a free value (read back by whoever plays the mix: an effect
// setting) or bound to a group's volume in decibels, which then shapes what is heard. Game code and
// sound components set parameters by name; an unknown name changes nothing.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"

namespace delve::audio {

class AudioMixer {
public:
    explicit AudioMixer(std::string name);

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& master() const { return m_master; }

    // A new group under parent (the master when parent is null or not a group of this mixer).
    std::shared_ptr<AudioMixerGroup> CreateGroup(std::string name,
                                                 std::shared_ptr<AudioMixerGroup> parent = nullptr);
    // The first group of that name ("Master" included), or nullptr.
    [[nodiscard]] std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    // Exposes a free parameter with its starting value; false when the name is empty or taken.
    bool ExposeParameter(std::string name, float value);
    // Exposes the volume (decibels) of one of this mixer's groups; false as above or when the
    // group is not this mixer's.
    bool ExposeGroupVolume(std::string name, std::shared_ptr<AudioMixerGroup> group);

    // False, changing nothing, for a name that is not exposed or a non-finite value. A group
    // volume is clamped as AudioMixerGroup::SetVolumeDb does.
    bool SetFloat(std::string_view name, float value);
    // The value, or nothing for a name that is not exposed.
    [[nodiscard]] std::optional<float> GetFloat(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> ExposedParameters() const;

private:
    struct Parameter {
        float value = 0.0f;
        std::shared_ptr<AudioMixerGroup> group;  // bound volume, or null for a free value
    };
    [[nodiscard]] bool Owns(const std::shared_ptr<AudioMixerGroup>& group) const;

    std::string m_name;
    std::shared_ptr<AudioMixerGroup> m_master;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
    std::map<std::string, Parameter, std::less<>> m_parameters;
};

}  // namespace delve::audio
