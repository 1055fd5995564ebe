#pragma once
// One bus of an audio mixer: a named group with a volume in decibels that sources send to, nested
// under a parent group (the mixer's master at the top). What a source sends is scaled by the gain
// of its group and of every group above it. Made by AudioMixer::CreateGroup.

#include <memory>
#include <string>

namespace delve::audio {

class AudioMixerGroup {
public:
    // The quietest setting; at or below it a group is silent.
    static constexpr float kMinVolumeDb = -80.0f;
    static constexpr float kMaxVolumeDb = 20.0f;

    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& parent() const { return m_parent; }

    [[nodiscard]] float volumeDb() const { return m_volumeDb; }
    // Clamped to kMinVolumeDb..kMaxVolumeDb; non-finite values are ignored.
    void SetVolumeDb(float db);

    // The linear gain of this group alone (0 at kMinVolumeDb) and with all its parents.
    [[nodiscard]] float gain() const;
    [[nodiscard]] float effectiveGain() const;

private:
    std::string m_name;
    std::shared_ptr<AudioMixerGroup> m_parent;
    float m_volumeDb = 0.0f;
};

}  // namespace delve::audio
