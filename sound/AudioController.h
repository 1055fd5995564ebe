#pragma once
// The scene's sound controller: game code queues named sound events on it, listeners register
// under event names, and once per frame it empties the first-in first-out queue, handing each
// event to the listeners of its name (see AudioEventRouter for the rules). The table and queue are
// shared by the whole process; QueueEvent works without a controller object. Every controller
// object runs the frame pass, so with two of them the first pass of the frame empties the queue.

#include <concepts>
#include <memory>
#include <string_view>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "sound/events/IEvent.h"
#include "sound/events/IEventListener.h"

namespace delve {

class AudioController : public engine::Behaviour {
public:
    AudioController() = default;
    AudioController(const AudioController& other) = default;

    // The controller: the one found first among the loaded scenes, kept (its object survives
    // scene switches) until it is destroyed; nullptr while there is none.
    [[nodiscard]] static AudioController* Instance();

    // True when the event's name has an entry in the listener table (it is then handled in the
    // next frame pass); false, with the warning "No EventListeners: <name>", otherwise.
    static bool QueueEvent(std::shared_ptr<const IEvent> event);
    // Copies the event into the queue.
    template <class E>
    requires std::derived_from<E, IEvent>
    static bool QueueEvent(const E& event) {
        return QueueEvent(std::shared_ptr<const IEvent>(std::make_shared<E>(event)));
    }
    static bool RegisterListener(IEventListener* listener, std::string_view eventName);
    static bool UnregisterListener(IEventListener* listener, std::string_view eventName);
    static bool TriggerEvent(const IEvent& event);
    // The frame pass; every controller runs it in its Update.
    static void ProcessAudioEventQueue();

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // Forgets the listener table, the queue and the kept controller (a fresh process; for tests).
    static void ResetSharedState();

    // Editor settings for bounding the frame pass; kept, not applied: the pass always empties
    // the queue.
    bool m_limitQueueProcesing = false;
    float m_queueProcessTime = 0.0f;

protected:
    void Update() override;

private:
    static engine::Ref<AudioController>& Kept();
};

}  // namespace delve
