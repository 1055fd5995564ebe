/*
 * Links a group to the sound components of child objects and to its own parent group. Start joins
 * the parent, OnDisable leaves it and OnEnable joins again, with m_registeredWithParent recording
 * whether the link stands.
 */
#include "sound/players/AudioGroupComponent.h"

#include "sound/players/AudioComponent.h"
#include "sound/players/AudioRandomComponent.h"
#include "sound/players/AudioRandomSimpleComponent.h"

namespace delve {

bool AudioGroupComponent::RegisterComponent(engine::GameObject& child) {
    // The first match wins: a child object with both a player and a group is adopted as the player
    // only.
    if (auto* c = child.GetComponent<AudioComponent>()) return Adopt(child, *c, *c, c);
    if (auto* c = child.GetComponent<AudioRandomComponent>()) return Adopt(child, *c, *c, c);
    if (auto* c = child.GetComponent<AudioRandomSimpleComponent>()) return Adopt(child, *c, *c, c);
    if (auto* c = child.GetComponent<AudioGroupComponent>()) return Adopt(child, *c, *c, nullptr);
    return false;
}

void AudioGroupComponent::RegisterWithParent() {
    // Without a parent object the group keeps the parent group set in the editor.
    if (engine::GameObject* parentObject = gameObject().parent()) {
        // A parent object without a group also overwrites the editor's choice, leaving no parent
        // group.
        m_parentGroupComponent = parentObject->GetComponent<AudioGroupComponent>();
    }
    if (AudioGroupComponent* parent = m_parentGroupComponent.Get()) {
        if (parent->RegisterComponent(gameObject())) m_registeredWithParent = true;
    }
}

void AudioGroupComponent::Start() {
    RegisterWithParent();
    m_initialised = true;
}

void AudioGroupComponent::OnEnable() {
    // Does nothing before Start has run, which leaves the first registration to Start.
    if (m_initialised && !m_registeredWithParent) RegisterWithParent();
}

void AudioGroupComponent::OnDisable() {
    if (!m_registeredWithParent) return;
    if (AudioGroupComponent* parent = m_parentGroupComponent.Get()) {
        if (parent->UnRegisterComponent(gameObject())) m_registeredWithParent = false;
    }
}

}  // namespace delve
