/*
 * Turns one sound action into calls on the sound components of this object and, if asked, of the
 * objects below it. Events and the named methods all end in Act, which works through the lists
 * gathered on the last enable and then may call Broadcast. Broadcast walks the active objects
 * below and lets a listener found there run its own Act. Since any of these calls can destroy
 * components, they are kept as Refs and resolved just before use.
 */
#include "sound/events/AudioEventListener.h"

#include "platform/engine/scene/GameObject.h"
#include "sound/AudioAssetLoader.h"
#include "sound/AudioController.h"
#include "sound/events/IEvent.h"
#include "sound/players/AudioComponent.h"
#include "sound/players/AudioRandomComponent.h"
#include "sound/players/AudioRandomSimpleComponent.h"

namespace delve {
namespace {

// Wraps the components in Refs, so the list can outlive them; an object without such a component
// gives an empty list.
template <class T>
std::vector<engine::Ref<T>> Gather(const engine::GameObject& object) {
    std::vector<engine::Ref<T>> out;
    for (T* c : object.GetComponents<T>()) out.emplace_back(c);
    return out;
}

// Depth first: a child's own components come before those of its children. The components of the
// starting object are not added.
void CollectBelow(const engine::GameObject& object,
                  std::vector<engine::Ref<engine::Component>>& out) {
    for (engine::GameObject* child : object.Children()) {
        // An inactive child is skipped together with everything below it.
        if (!child->activeInHierarchy()) continue;
        for (int i = 0; i < child->componentCount(); ++i)
            out.emplace_back(child->GetComponentAt(i));
        CollectBelow(*child, out);
    }
}

// Calls f on each component of the list that still exists.
template <class T, class F>
void Each(const std::vector<engine::Ref<T>>& list, F f) {
    for (const auto& ref : list) {
        // Resolved per call, not up front, because an earlier f may have destroyed a later
        // component in the list.
        if (T* c = ref.Get()) f(*c);
    }
}

}  // namespace

void AudioEventListener::OnEnable() {
    // m_audioEventName must keep its value until OnDisable, which looks the listener up under the
    // name held at that time.
    AudioController::RegisterListener(this, m_audioEventName);
    const engine::GameObject& object = gameObject();
    auto gathered = std::make_shared<Gathered>();
    gathered->audioComponents = Gather<AudioComponent>(object);
    gathered->audioRandomComponents = Gather<AudioRandomComponent>(object);
    gathered->audioRandomSimpleComponents = Gather<AudioRandomSimpleComponent>(object);
    gathered->audioAssetLoaders = Gather<AudioAssetLoader>(object);
    // Swapped in only when all four lists are filled; an Act still running keeps the older set.
    m_gathered = std::move(gathered);
}

void AudioEventListener::OnDisable() {
    AudioController::UnregisterListener(this, m_audioEventName);
}

// The override replaces only the action; the parent still comes from the event. With
// m_newAudioEventAction set to Stop, an event asking for Play stops the sounds of its parent
// object. The result is true even if the action reached no component.
bool AudioEventListener::HandleEvent(const IEvent& event) {
    const AUDIOEVENTACTION action =
        m_overrideAudioEventAction ? m_newAudioEventAction : event.GetAudioEventAction();
    Act(action, event.GetParentObject());
    return true;
}

// Loading takes no parent, so null is passed on, also to listeners reached by the broadcast.
void AudioEventListener::LoadAssets() {
    Act(AUDIOEVENTACTION::LoadAsset, nullptr);
}
void AudioEventListener::UnLoadAssets() {
    Act(AUDIOEVENTACTION::UnLoadAsset, nullptr);
}
void AudioEventListener::Play(engine::GameObject* parent) {
    Act(AUDIOEVENTACTION::Play, parent);
}
void AudioEventListener::Stop(engine::GameObject* parent) {
    Act(AUDIOEVENTACTION::Stop, parent);
}
void AudioEventListener::Pause(engine::GameObject* parent) {
    Act(AUDIOEVENTACTION::Pause, parent);
}
void AudioEventListener::StopAll() {
    Act(AUDIOEVENTACTION::StopAll, nullptr);
}
void AudioEventListener::PauseAll() {
    Act(AUDIOEVENTACTION::PauseAll, nullptr);
}

// Reaches the listener's own components first, type by type, and the objects below afterwards. The
// parent may be null.
void AudioEventListener::Act(AUDIOEVENTACTION action, engine::GameObject* parent) {
    // Held: a handler may disable and re-enable this listener, which gathers the lists anew.
    const std::shared_ptr<const Gathered> held = m_gathered;
    // These references point into the held set, so they stay valid even if m_gathered is replaced
    // or the listener is destroyed.
    const auto& components = held->audioComponents;
    const auto& randoms = held->audioRandomComponents;
    const auto& simples = held->audioRandomSimpleComponents;
    const auto& loaders = held->audioAssetLoaders;
    // A handler may also destroy this listener at once; then there is nobody left to broadcast.
    const std::weak_ptr<const int> alive = AliveToken();
    // The calls in this switch use only locals and the parameter, never a member, so a loop can
    // finish after a handler has destroyed this listener.
    switch (action) {
        case AUDIOEVENTACTION::LoadAsset:
            Each(loaders, [](AudioAssetLoader& l) { l.LoadAssets(); });
            break;
        case AUDIOEVENTACTION::UnLoadAsset:
            Each(loaders, [](AudioAssetLoader& l) { l.UnLoadAssets(); });
            break;
        case AUDIOEVENTACTION::Play:
            Each(components, [&](AudioComponent& c) { c.Play(parent); });
            Each(randoms, [&](AudioRandomComponent& c) { c.Play(parent); });
            Each(simples, [&](AudioRandomSimpleComponent& c) { c.Play(parent); });
            break;
        case AUDIOEVENTACTION::Stop:
            Each(components, [&](AudioComponent& c) { c.Stop(parent); });
            Each(randoms, [&](AudioRandomComponent& c) { c.Stop(parent); });
            Each(simples, [&](AudioRandomSimpleComponent& c) { c.Stop(parent); });
            break;
        // Pause, StopAll and PauseAll do not reach the random players.
        case AUDIOEVENTACTION::Pause:
            Each(components, [&](AudioComponent& c) { c.Pause(parent); });
            Each(simples, [&](AudioRandomSimpleComponent& c) { c.Pause(parent); });
            break;
        case AUDIOEVENTACTION::StopAll:
            Each(components, [](AudioComponent& c) { c.StopAll(); });
            Each(simples, [](AudioRandomSimpleComponent& c) { c.StopAll(); });
            break;
        case AUDIOEVENTACTION::PauseAll:
            Each(components, [](AudioComponent& c) { c.PauseAll(); });
            Each(simples, [](AudioRandomSimpleComponent& c) { c.PauseAll(); });
            break;
        case AUDIOEVENTACTION::FloatParameter:
        default:
            return;  // for mixer parameters only; no broadcast either
    }
    // Must come before m_broadcastToChildren is read, since that is a member of an object that may
    // be gone.
    if (alive.expired()) return;
    if (m_broadcastToChildren) Broadcast(action, parent);
}

void AudioEventListener::Broadcast(AUDIOEVENTACTION action, engine::GameObject* parent) {
    // Without an object there is no hierarchy to walk, and gameObject() must not be asked for one.
    if (!attached()) return;
    std::vector<engine::Ref<engine::Component>> targets;
    // The whole list is built before the first call, so handlers that add, move or remove objects
    // cannot disturb the walk. After this line no member is used, so the loop also survives the
    // end of this listener.
    CollectBelow(gameObject(), targets);
    for (const auto& target : targets) {
        engine::Component* c = target.Get();
        if (c == nullptr) continue;
        if (auto* listener = dynamic_cast<AudioEventListener*>(c)) {
            // Calls Act rather than HandleEvent, so the other listener's action override does not
            // apply. Its enabled state is not checked: it acts on the lists of its last enable,
            // which are empty if it was never enabled.
            listener->Act(action, parent);
            continue;
        }
        // Loaders answer only the two asset actions; for any other action they are passed over.
        if (auto* loader = dynamic_cast<AudioAssetLoader*>(c)) {
            if (action == AUDIOEVENTACTION::LoadAsset) loader->LoadAssets();
            if (action == AUDIOEVENTACTION::UnLoadAsset) loader->UnLoadAssets();
            continue;
        }
        // Selected by interface, not by type as in Act, so each component that implements it also
        // gets Pause, StopAll and PauseAll.
        auto* playable = dynamic_cast<IPlayableAudioComponent*>(c);
        if (playable == nullptr) continue;
        switch (action) {
            case AUDIOEVENTACTION::Play:
                playable->Play(parent);
                break;
            case AUDIOEVENTACTION::Stop:
                playable->Stop(parent);
                break;
            case AUDIOEVENTACTION::Pause:
                playable->Pause(parent);
                break;
            case AUDIOEVENTACTION::StopAll:
                playable->StopAll();
                break;
            case AUDIOEVENTACTION::PauseAll:
                playable->PauseAll();
                break;
            // The asset actions end here for players; FloatParameter does not arrive, because Act
            // returns before broadcasting it.
            default:
                break;
        }
    }
}

}  // namespace delve
