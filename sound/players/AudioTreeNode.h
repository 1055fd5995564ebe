#pragma once
// What every member of the sound tree (groups, random players, players) shares with the node
// above it: the mixer output and positioning record the parent may lend at registration (unless
// overridden), and the volume and pitch the parent writes down every frame.

#include <memory>

#include "platform/audio/AudioMixerGroup.h"
#include "sound/players/AudioObjectPositioning.h"

namespace delve {

class AudioTreeNode {
public:
    AudioTreeNode() = default;
    AudioTreeNode(const AudioTreeNode&) = default;
    AudioTreeNode& operator=(const AudioTreeNode&) = default;
    virtual ~AudioTreeNode() = default;

    // When clear, a parent's mixer output replaces m_output at registration.
    bool m_overrideParentOutput = false;
    std::shared_ptr<audio::AudioMixerGroup> m_output;
    // Written by the parent node every frame.
    float m_parentVolume = 1.0f;
    float m_parentPitch = 1.0f;
    // When clear, a parent's positioning record replaces m_positioning at registration.
    bool m_overrideParentPositioning = false;
    std::shared_ptr<AudioObjectPositioning> m_positioning =
        std::make_shared<AudioObjectPositioning>();
};

}  // namespace delve
