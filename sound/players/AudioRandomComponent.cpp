/*
 * Random choice of one child per play, with optional looping in a routine. Children register
 * themselves: a child's Start, or a later OnEnable, calls RegisterComponent on the players of its
 * parent object. Playing draws a key from m_hashKeys and looks the child up in m_childComponents.
 * Stopping and pausing end the loops first and then go to all live children, since the player does
 * not remember which child it picked.
 */
#include "sound/players/AudioRandomComponent.h"

#include <algorithm>
#include <limits>

#include "platform/engine/random/Random.h"
#include "platform/engine/routines/Wait.h"
#include "sound/players/AudioComponent.h"
#include "sound/players/AudioGroupComponent.h"

namespace delve {

bool AudioRandomComponent::RegisterComponent(engine::GameObject& child) {
    if (auto* c = child.GetComponent<AudioComponent>()) return Adopt(child, *c, *c, c);
    if (auto* c = child.GetComponent<AudioRandomComponent>()) return Adopt(child, *c, *c, c);
    return false;
}

// A group and a random player on the same parent object are both asked; one acceptance is enough
// to set the flag.
void AudioRandomComponent::RegisterWithParents() {
    engine::GameObject* parentObject = gameObject().parent();
    if (parentObject == nullptr) return;
    AudioGroupComponent* group = parentObject->GetComponent<AudioGroupComponent>();
    m_parentGroupComponent = group;
    if (group != nullptr && group->RegisterComponent(gameObject())) m_registeredWithParent = true;
    AudioRandomComponent* random = parentObject->GetComponent<AudioRandomComponent>();
    m_parentRandomComponent = random;
    if (random != nullptr && random->RegisterComponent(gameObject())) m_registeredWithParent = true;
}

void AudioRandomComponent::Start() {
    RegisterWithParents();
    m_initialised = true;
}

void AudioRandomComponent::OnEnable() {
    // Does nothing until Start has run, so the first registration is made there.
    if (m_initialised && !m_registeredWithParent) RegisterWithParents();
}

// It leaves its parent group; it stays registered with a parent random player.
void AudioRandomComponent::OnDisable() {
    if (!m_registeredWithParent) return;
    if (AudioGroupComponent* group = m_parentGroupComponent.Get()) {
        // The flag falls only when the group confirms the removal; that lets the next OnEnable
        // register again.
        if (group->UnRegisterComponent(gameObject())) m_registeredWithParent = false;
    }
}

void AudioRandomComponent::Play(engine::GameObject* parent) {
    // With m_numberOfLoops 3, a Play at m_timesPlayed 2 starts a loop and one at 3 plays a single
    // child.
    if (!m_loop || (m_numberOfLoops != -1 && m_timesPlayed >= m_numberOfLoops)) {
        PlayOneChild(parent);
        return;
    }
    // Set before the routine starts, because Loop tests it ahead of its first play.
    m_looping = true;
    // Drops finished handles so that the list does not grow with every looping Play.
    std::erase_if(m_loops, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    m_loops.push_back(StartRoutine(Loop(engine::Ref<engine::GameObject>(parent))));
}

engine::Routine AudioRandomComponent::Loop(engine::Ref<engine::GameObject> parent) {
    while (m_looping) {
        PlayOneChild(parent.Get());
        // Drawn anew each round and counted from the play request; the clip's length is not
        // consulted.
        const float delay =
            engine::Random::Current().Range(m_minDelayRandomisation, m_maxDelayRandomisation);
        co_await engine::WaitForSeconds(delay);
    }
}

void AudioRandomComponent::PlayOneChild(engine::GameObject* parent) {
    if (m_hashKeys.empty()) return;
    const int count = static_cast<int>(std::min<std::size_t>(m_hashKeys.size(), 1u << 30));
    // Four keys give an index from 0 to 3; the clamp holds even if Range returned its upper bound.
    const int index = std::clamp(engine::Random::Current().Range(0, count), 0, count - 1);
    auto it = m_childComponents.find(m_hashKeys[static_cast<std::size_t>(index)]);
    if (it != m_childComponents.end() && it->second.component && it->second.playable != nullptr) {
        it->second.playable->Play(parent);
    }
    // Counts draws, even one that found its child gone, and stops at the maximum instead of
    // overflowing.
    if (m_timesPlayed < std::numeric_limits<int>::max()) ++m_timesPlayed;
}

void AudioRandomComponent::EndLoops() {
    m_looping = false;
    // Without this, a loop still waiting would carry on if a new Play set the flag again before it
    // woke.
    for (const auto& loop : m_loops) StopRoutine(loop);
    m_loops.clear();
}

template <class F>
static void ForEachPlayable(const AudioRandomComponent& self, F f) {
    // A copy of the keys: a child's request may change the registrations.
    const auto keys = self.m_hashKeys;
    for (const std::int64_t key : keys) {
        // Looked up afresh for each key, as an earlier call to f may have removed the entry.
        auto it = self.m_childComponents.find(key);
        if (it == self.m_childComponents.end() || !it->second.component) continue;
        if (it->second.playable != nullptr) f(*it->second.playable);
    }
}

void AudioRandomComponent::Stop(engine::GameObject* parent) {
    EndLoops();
    ForEachPlayable(*this, [&](IPlayableAudioComponent& c) { c.Stop(parent); });
}

void AudioRandomComponent::Pause(engine::GameObject* parent) {
    EndLoops();
    ForEachPlayable(*this, [&](IPlayableAudioComponent& c) { c.Pause(parent); });
}

void AudioRandomComponent::StopAll() {
    EndLoops();
    ForEachPlayable(*this, [](IPlayableAudioComponent& c) { c.StopAll(); });
}

void AudioRandomComponent::PauseAll() {
    EndLoops();
    ForEachPlayable(*this, [](IPlayableAudioComponent& c) { c.PauseAll(); });
}

std::size_t AudioRandomComponent::RunningLoops() const {
    // Counts instead of taking the size, because finished handles stay listed until the next
    // looping Play.
    return static_cast<std::size_t>(
        std::count_if(m_loops.begin(), m_loops.end(),
                      [](const engine::RoutineHandle& h) { return h.IsRunning(); }));
}

}  // namespace delve
