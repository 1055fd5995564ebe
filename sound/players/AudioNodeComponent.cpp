/*
 * Keeps a node's table of child sound components and passes its combined levels down to them.
 * Adopt and UnRegisterComponent change the table and the ordered id list together, so the two
 * always hold the same ids. Update then writes to the children through the table.
 */
#include "sound/players/AudioNodeComponent.h"

#include <algorithm>

#include "sound/players/AudioLevels.h"

namespace delve {

bool AudioNodeComponent::Adopt(engine::GameObject& child, engine::Behaviour& component,
                               AudioTreeNode& node, IPlayableAudioComponent* playable) {
    const std::int64_t key = child.instanceId();
    if (m_childComponents.contains(key)) return false;
    m_childComponents.emplace(key, Child{&child, &component, &node, playable});
    m_hashKeys.push_back(key);
    // Makes the next Update write even if the levels are unchanged; otherwise the new child would
    // keep its old parent values.
    m_childrenJoined = true;
    if (!node.m_overrideParentOutput) node.m_output = m_output;
    if (!node.m_overrideParentPositioning) node.m_positioning = m_positioning;
    return true;
}

bool AudioNodeComponent::UnRegisterComponent(engine::GameObject& child) {
    const std::int64_t key = child.instanceId();
    if (m_childComponents.erase(key) == 0) return false;
    std::erase(m_hashKeys, key);
    return true;
}

engine::Behaviour* AudioNodeComponent::ChildComponent(const engine::GameObject& child) const {
    auto it = m_childComponents.find(child.instanceId());
    return it == m_childComponents.end() ? nullptr : it->second.component.Get();
}

void AudioNodeComponent::Update() {
    const float volume = AudioLevels::Volume(m_volume, m_parentVolume, m_setVolume);
    const float pitch = AudioLevels::Pitch(m_pitch, m_parentPitch, m_setPitch);
    // Compared after clamping: with the other factors at 1, raising m_setVolume from 2 to 3 leaves
    // 1, so no write follows.
    const bool changed = volume != m_realVolume || pitch != m_realPitch;
    m_realVolume = volume;
    m_realPitch = pitch;
    // Only nodes write their children's parent values, so unchanged values need no writing.
    if (!changed && !m_childrenJoined) return;
    m_childrenJoined = false;
    // Every child gets the same values, so the table is walked as it lies.
    for (auto& [key, child] : m_childComponents) {
        // A destroyed component can still have an entry, and its plain node pointer then dangles.
        if (!child.component) continue;
        child.node->m_parentVolume = m_realVolume;
        child.node->m_parentPitch = m_realPitch;
    }
}

}  // namespace delve
