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
    [[nodiscard]] float gain() const { return m_gain; }
    [[nodiscard]] float effectiveGain() const {
        float g = 1.0f;
        // The parent chain is short and acyclic (a group only ever gets a parent made before it).
        for (const AudioMixerGroup* group = this; group != nullptr; group = group->m_parent.get()) {
            g *= group->m_gain;
        }
        return g;
    }

private:
    // The linear gain of a volume in decibels.
    static float DecibelsToGain(float db);

    std::string m_name;
    std::shared_ptr<AudioMixerGroup> m_parent;
    float m_volumeDb = 0.0f;
    // DecibelsToGain(m_volumeDb): it is asked for every playing source each frame, the volume
    // seldom changes, and SetVolumeDb is the only writer of both.
    float m_gain = DecibelsToGain(0.0f);
};

}  // namespace delve::audio
