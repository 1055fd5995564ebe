/*
 * Holds a mixer's groups and its named parameters. The groups form a tree through their parent
 * pointers, while a flat list with the master first serves name lookup and ownership checks. A
 * parameter bound to a group takes its value from that group, so a volume set directly on the
 * group shows up in GetFloat too.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace delve::audio {

AudioMixer::AudioMixer(std::string name)
    : m_name(std::move(name)), m_master(std::make_shared<AudioMixerGroup>("Master", nullptr)) {
    m_groups.push_back(m_master);
}

bool AudioMixer::Owns(const std::shared_ptr<AudioMixerGroup>& group) const {
    return group && std::find(m_groups.begin(), m_groups.end(), group) != m_groups.end();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::CreateGroup(std::string name,
                                                         std::shared_ptr<AudioMixerGroup> parent) {
    // A parent from another mixer would scale this group by that mixer's gains. The default null
    // parent ends up here as well.
    if (!Owns(parent)) parent = m_master;
    auto group = std::make_shared<AudioMixerGroup>(std::move(name), std::move(parent));
    m_groups.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : m_groups) {
        if (group->name() == name) return group;
    }
    return nullptr;
}

bool AudioMixer::ExposeParameter(std::string name, float value) {
    if (name.empty() || m_parameters.contains(name) || !std::isfinite(value)) return false;
    m_parameters.emplace(std::move(name), Parameter{value, nullptr});
    return true;
}

bool AudioMixer::ExposeGroupVolume(std::string name, std::shared_ptr<AudioMixerGroup> group) {
    if (name.empty() || m_parameters.contains(name) || !Owns(group)) return false;
    // Read before group is moved into the parameter, which leaves the local pointer null.
    const float value = group->volumeDb();
    m_parameters.emplace(std::move(name), Parameter{value, std::move(group)});
    return true;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) return false;
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) return false;
    Parameter& p = it->second;
    if (p.group) {
        p.group->SetVolumeDb(value);
        // Keeps what the group made of the value: setting 30 stores 20, the upper limit.
        p.value = p.group->volumeDb();
    } else {
        p.value = value;
    }
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) return std::nullopt;
    // The group's volume may have changed without SetFloat, so the stored copy can be out of date
    // for a bound parameter.
    return it->second.group ? it->second.group->volumeDb() : it->second.value;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted, not in the order they were exposed.
    for (const auto& [name, p] : m_parameters) out.push_back(name);
    return out;
}

}  // namespace delve::audio
