/*
 * Keeps listeners by event name and delivers events to them, at once through TriggerEvent or later
 * when ProcessQueue drains the queue. Registering and unregistering work on a copy of a name's
 * list, drop its dead entries and store the copy, while a running dispatch holds the list it began
 * with. Nothing here takes a lock, so calls on one router must not overlap between threads.
 */
#include "sound/events/AudioEventRouter.h"

#include <algorithm>
#include <string>

#include "sound/AudioLog.h"

namespace delve {

AudioEventRouter& AudioEventRouter::Shared() {
    // Never destroyed: listeners may still unregister while the process ends.
    static AudioEventRouter* shared = new AudioEventRouter();
    return *shared;
}

// An expired token means the listener is gone, so its raw pointer must not be followed. Call this
// on a private copy only.
void AudioEventRouter::Prune(List& list) {
    std::erase_if(list, [](const Entry& e) { return e.alive.expired(); });
}

std::shared_ptr<AudioEventRouter::List> AudioEventRouter::Copy(
    const std::shared_ptr<const List>& list) {
    // A null list counts as empty, so callers always get a list they can change.
    return list ? std::make_shared<List>(*list) : std::make_shared<List>();
}

bool AudioEventRouter::QueueEvent(std::shared_ptr<const IEvent> event) {
    if (!event) return false;
    // Only the entry counts, not its length: a name whose listeners have all left still accepts
    // events.
    if (!m_listenerTable.contains(event->GetName())) {
        AudioLog::LogWarning("No EventListeners: " + event->GetName());
        return false;
    }
    m_eventQueue.push_back(std::move(event));
    return true;
}

bool AudioEventRouter::RegisterListener(IEventListener* listener, std::string_view eventName) {
    if (listener == nullptr || eventName.empty()) {
        AudioLog::LogWarning("RegisterListener failed, no listener or event name.");
        return false;
    }
    auto it = m_listenerTable.find(eventName);
    if (it == m_listenerTable.end())
        it = m_listenerTable.emplace(std::string(eventName), std::make_shared<const List>()).first;
    const std::shared_ptr<List> list = Copy(it->second);
    // Pruning comes before the duplicate check, because a new listener may sit at the address of a
    // destroyed one and would otherwise be taken for it.
    Prune(*list);
    const bool present = std::any_of(list->begin(), list->end(),
                                     [&](const Entry& e) { return e.listener == listener; });
    if (present) {
        // The registration is refused, but the pruned list is still kept.
        it->second = list;
        AudioLog::LogWarning("RegisterListener failed " +
                             std::string(listener->ListenerTypeName()) +
                             " is already in list for the event: " + std::string(eventName));
        return false;
    }
    list->push_back(Entry{listener, listener->AliveToken()});
    it->second = list;
    return true;
}

bool AudioEventRouter::UnregisterListener(IEventListener* listener, std::string_view eventName) {
    if (listener == nullptr || eventName.empty()) return false;
    auto it = m_listenerTable.find(eventName);
    if (it == m_listenerTable.end()) return false;
    const std::shared_ptr<List> list = Copy(it->second);
    Prune(*list);
    // Stored before the search, so the pruning lasts even if the listener is not found. The erase
    // below changes this same list, which no dispatch can have taken yet.
    it->second = list;
    auto found = std::find_if(list->begin(), list->end(),
                              [&](const Entry& e) { return e.listener == listener; });
    if (found == list->end()) return false;
    list->erase(found);
    return true;
}

bool AudioEventRouter::TriggerEvent(const IEvent& event) {
    auto it = m_listenerTable.find(event.GetName());
    if (it == m_listenerTable.end()) {
        AudioLog::LogWarning("No EventListeners: " + event.GetName());
        return false;
    }
    // Held, so that listeners joining or leaving meanwhile change the list for later events only.
    const std::shared_ptr<const List> snapshot = it->second;
    // If A and B are listed and A unregisters B while handling the event, B still gets this event
    // but not the next. The table iterator is not used from here on, since a handler may call
    // Reset.
    for (const Entry& entry : *snapshot) {
        // A listener destroyed by an earlier handler of this event is skipped.
        if (entry.alive.expired()) continue;
        entry.listener->HandleEvent(event);
    }
    return true;
}

void AudioEventRouter::ProcessQueue() {
    while (!m_eventQueue.empty()) {
        // Taken out of the queue before dispatch, because handlers may append events or clear the
        // queue; the local pointer keeps this one alive.
        std::shared_ptr<const IEvent> event = std::move(m_eventQueue.front());
        m_eventQueue.pop_front();
        if (!TriggerEvent(*event)) AudioLog::LogWarning("Error Processing: " + event->GetName());
    }
}

bool AudioEventRouter::HasEntry(std::string_view eventName) const {
    return m_listenerTable.contains(eventName);
}

// Dead entries are left out of the count but not removed. Zero also stands for an unknown name,
// which HasEntry tells apart.
std::size_t AudioEventRouter::ListenerCount(std::string_view eventName) const {
    auto it = m_listenerTable.find(eventName);
    if (it == m_listenerTable.end()) return 0;
    const List& list = *it->second;
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [](const Entry& e) { return !e.alive.expired(); }));
}

void AudioEventRouter::Reset() {
    m_listenerTable.clear();
    m_eventQueue.clear();
}

}  // namespace delve
