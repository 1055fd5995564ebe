#pragma once
// The process-wide table of sound event names and their listeners, and the first-in first-out
// queue of events waiting for the next frame pass. The AudioController works through it; it needs
// no engine, so the queue rules hold with or without a controller object.
//
// A name enters the table with its first registration and never leaves it, so once a name has been
// registered its events are accepted even while nobody listens. Events of a name that was never
// registered are dropped with a warning. The frame pass dispatches until the queue is empty, so an
// event queued by a handler during the pass is handled in the same pass. Each dispatch works on a
// snapshot of the listener list: listeners that register or unregister meanwhile change the list
// for later events only.

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sound/events/IEvent.h"
#include "sound/events/IEventListener.h"

namespace delve {

class AudioEventRouter {
public:
    AudioEventRouter() = default;
    AudioEventRouter(const AudioEventRouter&) = delete;
    AudioEventRouter& operator=(const AudioEventRouter&) = delete;

    // The table and queue of the process.
    static AudioEventRouter& Shared();

    // Appends the event when its name has an entry and returns true; otherwise warns
    // "No EventListeners: <name>" and returns false. A null event is refused silently.
    bool QueueEvent(std::shared_ptr<const IEvent> event);
    bool RegisterListener(IEventListener* listener, std::string_view eventName);
    bool UnregisterListener(IEventListener* listener, std::string_view eventName);
    // Dispatches at once to the name's listeners in registration order; false (with the warning
    // above) for a name without entry.
    bool TriggerEvent(const IEvent& event);
    // The frame pass: dispatches queued events in order until the queue is empty.
    void ProcessQueue();

    [[nodiscard]] bool HasEntry(std::string_view eventName) const;
    // The listeners registered under a name now (alive ones).
    [[nodiscard]] std::size_t ListenerCount(std::string_view eventName) const;
    [[nodiscard]] std::size_t QueuedCount() const { return m_eventQueue.size(); }
    // Forgets every name, listener and queued event: the state of a fresh process.
    void Reset();

private:
    struct Entry {
        IEventListener* listener;
        std::weak_ptr<const int> alive;
    };
    using List = std::vector<Entry>;
    static void Prune(List& list);
    // A copy of a name's list, to change and put in its place.
    static std::shared_ptr<List> Copy(const std::shared_ptr<const List>& list);

    // A name's list is never changed in place: a change puts a changed copy in its place, so that
    // a dispatch walks the list as it was when the dispatch began without copying it.
    std::map<std::string, std::shared_ptr<const List>, std::less<>> m_listenerTable;
    std::deque<std::shared_ptr<const IEvent>> m_eventQueue;
};

}  // namespace delve
