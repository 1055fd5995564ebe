// The event queue and listener table, without an engine: what is accepted, dropped, in which
// order it is handled and who receives it.
#include "sound/events/AudioEventRouter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/Log.h"
#include "sound/AudioLog.h"
#include "sound/events/AudioEvent.h"

namespace delve {
namespace {

using io::LogCapture;
using io::LogLevel;

// Records "label:event" for each event and runs an optional action inside the handler.
class FakeListener : public IEventListener {
public:
    // The log is borrowed, not owned. Listeners of one test share it, so a single vector shows the
    // order across listeners as well as across events.
    FakeListener(std::vector<std::string>* log, std::string label)
        : m_log(log), m_label(std::move(label)) {}

    // The entry is written before the action runs, so a listener that unregisters itself, ends
    // another one or queues more events still shows up at its own place in the log.
    bool HandleEvent(const IEvent& event) override {
        m_log->push_back(m_label + ":" + event.GetName());
        if (onEvent) onEvent(event);
        return true;
    }
    std::string_view ListenerTypeName() const override { return "FakeListener"; }

    // Empty unless a test sets it. HandleEvent checks it first, because calling an empty
    // std::function throws.
    std::function<void(const IEvent&)> onEvent;

private:
    std::vector<std::string>* m_log;
    std::string m_label;
};

// Returned as a shared pointer because QueueEvent keeps the event until the pass. For TriggerEvent
// the tests dereference the temporary, which lives to the end of that statement and so covers the
// whole dispatch.
std::shared_ptr<const IEvent> Event(const std::string& name) {
    return std::make_shared<AudioEvent>(name, AUDIOEVENTACTION::Play);
}

std::string Warning(const std::string& text) {
    return std::string(AudioLog::kWarningPrefix) + text;
}

class RouterTest : public ::testing::Test {
protected:
    // Declared before the router, so it is destroyed after it. Listeners are locals of a test body
    // and end earlier than both, often while still registered.
    std::vector<std::string> log;
    AudioEventRouter router;
    LogCapture capture;
};

TEST_F(RouterTest, AnEventOfANameNeverRegisteredIsDroppedWithAWarning) {
    EXPECT_FALSE(router.QueueEvent(Event("Boom")));
    EXPECT_EQ(router.QueuedCount(), 0u);
    EXPECT_EQ(capture.Messages(LogLevel::Warning),
              std::vector<std::string>{Warning("No EventListeners: Boom")});
}

TEST_F(RouterTest, ANameStaysAcceptedAfterItsLastListenerLeft) {
    FakeListener a(&log, "a");
    ASSERT_TRUE(router.RegisterListener(&a, "Boom"));
    EXPECT_TRUE(router.QueueEvent(Event("Boom")));
    ASSERT_TRUE(router.UnregisterListener(&a, "Boom"));
    // The entry for the name outlives its listener, and the entry alone decides whether an event
    // is accepted. A name without one would be refused here with a warning.
    EXPECT_TRUE(router.QueueEvent(Event("Boom")));
    // The first event was queued while a was still registered, yet a does not get it: receivers
    // are looked up when the event is handled, not when it is queued.
    router.ProcessQueue();
    EXPECT_EQ(log, std::vector<std::string>{});  // both reach an empty list
    EXPECT_TRUE(capture.Records().empty());
}

TEST_F(RouterTest, NamesAreExactAndCaseSensitive) {
    FakeListener a(&log, "a");
    router.RegisterListener(&a, "Boom");
    EXPECT_FALSE(router.QueueEvent(Event("boom")));
    // The trailing space counts as part of the name; nothing is trimmed.
    EXPECT_FALSE(router.QueueEvent(Event("Boom ")));
}

TEST_F(RouterTest, EventsAreHandledInQueueOrderAndOnlyInThePass) {
    FakeListener a(&log, "a");
    router.RegisterListener(&a, "One");
    router.RegisterListener(&a, "Two");
    router.QueueEvent(Event("Two"));
    router.QueueEvent(Event("One"));
    router.QueueEvent(Event("Two"));
    // Queueing only stores the event; no handler has run yet.
    EXPECT_TRUE(log.empty());
    router.ProcessQueue();
    EXPECT_EQ(log, (std::vector<std::string>{"a:Two", "a:One", "a:Two"}));
    EXPECT_EQ(router.QueuedCount(), 0u);
}

TEST_F(RouterTest, AnEventQueuedByAHandlerIsHandledInTheSamePassAfterTheOthers) {
    FakeListener a(&log, "a");
    // Queues from inside ProcessQueue. Echo joins the tail, behind the waiting Second, and the
    // same pass still reaches it. The name check matters: a also listens to Echo, and an
    // unconditional queue would feed the pass forever.
    a.onEvent = [&](const IEvent& e) {
        if (e.GetName() == "First") router.QueueEvent(Event("Echo"));
    };
    router.RegisterListener(&a, "First");
    router.RegisterListener(&a, "Second");
    router.RegisterListener(&a, "Echo");
    router.QueueEvent(Event("First"));
    router.QueueEvent(Event("Second"));
    router.ProcessQueue();
    EXPECT_EQ(log, (std::vector<std::string>{"a:First", "a:Second", "a:Echo"}));
    EXPECT_EQ(router.QueuedCount(), 0u);
}

TEST_F(RouterTest, AHundredEventsAreAllHandledInOnePassInOrder) {
    FakeListener a(&log, "a");
    for (int i = 0; i < 10; ++i) router.RegisterListener(&a, "E" + std::to_string(i));
    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i) {
        // 7 and 10 share no factor, so the names run 0, 7, 4, 1, 8, 5, 2, 9, 6, 3 and then repeat.
        // Each name occurs ten times and neighbours always differ, so a pass that grouped events
        // by name or swapped two neighbours would fail the comparison.
        const std::string name = "E" + std::to_string((i * 7) % 10);
        ASSERT_TRUE(router.QueueEvent(Event(name)));
        expected.push_back("a:" + name);
    }
    router.ProcessQueue();
    EXPECT_EQ(log, expected);
}

TEST_F(RouterTest, OneEventObjectMayBeQueuedManyTimes) {
    FakeListener a(&log, "a");
    router.RegisterListener(&a, "Clip");
    auto event = Event("Clip");
    // The queue holds entries, not distinct objects: the same pointer queued twice is delivered
    // twice.
    router.QueueEvent(event);
    router.QueueEvent(event);
    router.ProcessQueue();
    EXPECT_EQ(log, (std::vector<std::string>{"a:Clip", "a:Clip"}));
}

TEST_F(RouterTest, ListenersReceiveInRegistrationOrder) {
    FakeListener a(&log, "a"), b(&log, "b"), c(&log, "c");
    // b goes first so that registration order differs from both label order and declaration order.
    router.RegisterListener(&b, "E");
    router.RegisterListener(&a, "E");
    router.RegisterListener(&c, "E");
    router.TriggerEvent(*Event("E"));
    EXPECT_EQ(log, (std::vector<std::string>{"b:E", "a:E", "c:E"}));
}

TEST_F(RouterTest, ARepeatedRegistrationWarnsOnceAndKeepsOneEntry) {
    FakeListener a(&log, "a");
    EXPECT_TRUE(router.RegisterListener(&a, "E"));
    EXPECT_FALSE(router.RegisterListener(&a, "E"));
    EXPECT_TRUE(router.RegisterListener(&a, "F"));  // another name is fine
    EXPECT_EQ(router.ListenerCount("E"), 1u);
    // The warning names the listener by ListenerTypeName, not by its label, and exactly one is
    // logged: registering for F adds none.
    EXPECT_EQ(capture.Messages(LogLevel::Warning),
              std::vector<std::string>{Warning(
                  "RegisterListener failed FakeListener is already in list for the event: E")});
    // One delivery confirms that the refused call left no second entry behind.
    router.TriggerEvent(*Event("E"));
    EXPECT_EQ(log, std::vector<std::string>{"a:E"});
}

TEST_F(RouterTest, RegistrationWithoutListenerOrNameIsRefused) {
    FakeListener a(&log, "a");
    EXPECT_FALSE(router.RegisterListener(nullptr, "E"));
    EXPECT_FALSE(router.RegisterListener(&a, ""));
    // A refused registration must not leave an empty entry either, since an entry is enough to
    // make QueueEvent accept that name.
    EXPECT_FALSE(router.HasEntry(""));
    EXPECT_FALSE(router.HasEntry("E"));
    EXPECT_EQ(capture.Messages(LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(capture.Contains("RegisterListener failed, no listener or event name."));
}

TEST_F(RouterTest, UnregisteringWhatIsNotRegisteredReturnsFalseSilently) {
    FakeListener a(&log, "a"), b(&log, "b");
    // Three ways to miss: a name without entry, an entry that holds another listener, and an empty
    // name.
    EXPECT_FALSE(router.UnregisterListener(&a, "E"));
    router.RegisterListener(&a, "E");
    EXPECT_FALSE(router.UnregisterListener(&b, "E"));
    EXPECT_FALSE(router.UnregisterListener(&a, ""));
    EXPECT_TRUE(capture.Records().empty());
}

TEST_F(RouterTest, AListenerLeavingDuringADispatchDoesNotStopTheOthersReceivingIt) {
    FakeListener a(&log, "a"), b(&log, "b"), late(&log, "late");
    a.onEvent = [&](const IEvent&) {
        router.UnregisterListener(&a, "E");
        router.UnregisterListener(&b, "E");  // b is in this dispatch's snapshot still
        router.RegisterListener(&late, "E");
    };
    router.RegisterListener(&a, "E");
    router.RegisterListener(&b, "E");
    router.TriggerEvent(*Event("E"));
    // late joined during the dispatch, so it is not in the snapshot and misses this event. In the
    // next one it is the only listener left.
    EXPECT_EQ(log, (std::vector<std::string>{"a:E", "b:E"}));
    log.clear();
    router.TriggerEvent(*Event("E"));
    EXPECT_EQ(log, std::vector<std::string>{"late:E"});
}

// A listener that ends while still registered is never called again (its entry would point at
// freed memory otherwise).
TEST_F(RouterTest, AListenerDestroyedWhileRegisteredIsSkipped) {
    auto gone = std::make_unique<FakeListener>(&log, "gone");
    FakeListener killer(&log, "killer");
    // Registered after killer, so it is destroyed in the middle of the dispatch, just before its
    // turn. gone covers the other case, ending before the event is even queued.
    auto victim = std::make_unique<FakeListener>(&log, "victim");
    killer.onEvent = [&](const IEvent&) { victim.reset(); };
    router.RegisterListener(gone.get(), "E");
    router.RegisterListener(&killer, "E");
    router.RegisterListener(victim.get(), "E");
    gone.reset();
    router.QueueEvent(Event("E"));
    router.ProcessQueue();
    EXPECT_EQ(log, std::vector<std::string>{"killer:E"});
    // Only killer remains: the entries of gone and victim no longer count.
    EXPECT_EQ(router.ListenerCount("E"), 1u);
}

TEST_F(RouterTest, DispatchingANameWithoutEntryFails) {
    // A direct dispatch follows the same rule as queueing: no entry means false and the same
    // warning text.
    EXPECT_FALSE(router.TriggerEvent(*Event("Nobody")));
    EXPECT_TRUE(capture.Contains("No EventListeners: Nobody"));
}

TEST(AudioEventTests, TheThreeFormsCarryTheirValues) {
    const AudioEvent play("A", AUDIOEVENTACTION::Stop);
    EXPECT_EQ(play.GetName(), "A");
    EXPECT_EQ(play.GetAudioEventAction(), AUDIOEVENTACTION::Stop);
    EXPECT_EQ(play.GetAudioEventActionString(), "Stop");
    // An event built from an action alone carries the value 1 and no parent object.
    EXPECT_EQ(play.GetAudioFloatParameter(), 1.0f);
    EXPECT_EQ(play.GetParentObject(), nullptr);
    // Giving a value instead of an action selects FloatParameter by itself.
    const AudioEvent value("B", 0.25f, nullptr);
    EXPECT_EQ(value.GetAudioEventAction(), AUDIOEVENTACTION::FloatParameter);
    EXPECT_EQ(value.GetAudioEventActionString(), "FloatParameter");
    EXPECT_EQ(value.GetAudioFloatParameter(), 0.25f);
    // A value outside the enum is printed as its number.
    EXPECT_EQ(ToString(static_cast<AUDIOEVENTACTION>(42)), "42");
}

}  // namespace
}  // namespace delve
