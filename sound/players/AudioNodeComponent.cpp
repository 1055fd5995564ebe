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
    m_realVolume = AudioLevels::Volume(m_volume, m_parentVolume, m_setVolume);
    m_realPitch = AudioLevels::Pitch(m_pitch, m_parentPitch, m_setPitch);
    for (const std::int64_t key : m_hashKeys) {
        auto it = m_childComponents.find(key);
        if (it == m_childComponents.end() || !it->second.component) continue;
        it->second.node->m_parentVolume = m_realVolume;
        it->second.node->m_parentPitch = m_realPitch;
    }
}

}  // namespace delve
