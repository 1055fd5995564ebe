// The controller in the frame loop and the listener component: which events reach which players.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/scene/SceneManager.h"
#include "platform/io/Log.h"
#include "sound/AudioAssetLoader.h"
#include "sound/events/AudioEventRouter.h"
#include "sound/players/AudioRandomComponent.h"
#include "sound/players/AudioRandomSimpleComponent.h"
#include "tests/sound/SoundTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;
using io::LogCapture;

// Drives AudioController through headless frames and checks which players an event starts, stops
// or leaves alone. Queue puts an event into a shared queue and returns whether its name was
// accepted; the next Step handles it, and starts are then counted in the recorded output. A
// typical test therefore makes the controller, wakes its sound objects, steps, queues, steps again
// and asserts. The helper player and helper listener further down change the scene in the middle
// of a delivery.
class ControllerTest : public testing::SoundTest {};

TEST_F(ControllerTest, InstanceFindsTheFirstControllerAndKeepsItAcrossScenes) {
    EXPECT_EQ(AudioController::Instance(), nullptr);
    AudioController& first = MakeController();
    MakeController();
    EXPECT_EQ(AudioController::Instance(), &first);
    engine.Scenes().Register("Next", {});
    engine.Scenes().LoadScene("Next");
    Step();
    EXPECT_EQ(AudioController::Instance(), &first);
    // Surviving the load depends on this move: the controller's object now belongs to the scene
    // that loading does not clear.
    EXPECT_EQ(&first.gameObject().scene(), &engine.Scenes().dontDestroyOnLoadScene());
    // Destroy takes effect during the following step. The null read after it also shows that the
    // second controller does not take the first one's place.
    engine::Object::Destroy(first.gameObject());
    Step();
    EXPECT_EQ(AudioController::Instance(), nullptr);
}

TEST_F(ControllerTest, AnEventQueuedBetweenFramesIsHandledInTheNextFrame) {
    MakeController();
    MakeSound("Ding", [](AudioComponent&) {});
    Step();
    ASSERT_TRUE(Queue("Ding"));
    // Queuing alone starts nothing; the count stays at 0 until the next frame runs the
    // controller's pass.
    EXPECT_EQ(Starts("Ding_clip"), 0u);
    Step();
    EXPECT_EQ(Starts("Ding_clip"), 1u);
}

TEST_F(ControllerTest, AnEventBeforeAnyListenerIsDroppedThenAcceptedOnceOneRegistered) {
    MakeController();
    LogCapture capture;
    // A name that no listener has registered is refused and logged, not kept for later, so the
    // single start counted below comes from the second Queue alone.
    EXPECT_FALSE(Queue("Late"));
    EXPECT_TRUE(capture.Contains("<color=yellow>[AUDIO] - </color>No EventListeners: Late"));
    AudioComponent& p = MakeSound("Late", [](AudioComponent&) {});
    Step();
    EXPECT_TRUE(Queue("Late"));
    Step();
    EXPECT_EQ(Starts("Late_clip"), 1u);
    // Disabled: the name stays, events go to nobody, silently.
    p.gameObject().SetActive(false);
    // Drops the record of the refused event, so that the empty check at the end covers just the
    // events sent to a disabled listener.
    capture.Clear();
    EXPECT_TRUE(Queue("Late"));
    Step();
    EXPECT_EQ(Starts("Late_clip"), 1u);
    EXPECT_TRUE(capture.Records().empty());
}

TEST_F(ControllerTest, TwoControllersShareOneQueue) {
    MakeController();
    MakeController();
    MakeSound("Ding", [](AudioComponent& c) {
        // Four voices with stealing leave room for extra starts: if each controller handled its
        // own copy of the two events, the count would rise above 2.
        c.m_maxInstances = 4;
        c.m_stealingBehaviour = STEALINGBEHAVIOUR::StealOldest;
    });
    Step();
    Queue("Ding");
    Queue("Ding");
    Step();
    EXPECT_EQ(Starts("Ding_clip"), 2u);
}

TEST_F(ControllerTest, OverriddenActionStopsOnEveryEventOfItsName) {
    MakeController();
    AudioComponent& p = MakeSound("Loop", [](AudioComponent& c) { c.m_settings.loop = true; });
    GameObject& o = p.gameObject();
    // A listener registers when it is enabled, so the object is switched off while the second
    // listener gets its override settings.
    o.SetActive(false);
    auto& stopper = o.AddComponent<AudioEventListener>("Hush");
    stopper.m_overrideAudioEventAction = true;
    stopper.m_newAudioEventAction = AUDIOEVENTACTION::Stop;
    o.SetActive(true);
    Step();
    Queue("Loop");
    Step();
    ASSERT_TRUE(heard().IsAudible("Loop_clip"));
    // The event asks for Play, but the override turns it into Stop. It reaches the player through
    // the second listener, although the loop was started under the other name.
    Queue("Hush", AUDIOEVENTACTION::Play);
    Step();
    EXPECT_FALSE(heard().IsAudible("Loop_clip"));
}

TEST_F(ControllerTest, AFloatParameterEventDoesNothingToPlayers) {
    MakeController();
    MakeSound("Ding", [](AudioComponent&) {});
    Step();
    // This event carries the value 0.5 where the others carry an action, so it starts no clip even
    // though a listener is registered under its name.
    AudioController::QueueEvent(AudioEvent("Ding", 0.5f, nullptr));
    Step();
    EXPECT_EQ(Starts("Ding_clip"), 0u);
}

TEST_F(ControllerTest, APauseEventDoesNotReachARandomPlayer) {
    MakeController();
    GameObject& r = Inactive("Random");
    r.AddComponent<AudioEventListener>("Rand");
    auto& random = r.AddComponent<AudioRandomComponent>();
    random.m_loop = true;
    // Equal bounds leave nothing to the random draw, so the delay between plays is the same on
    // each run.
    random.m_minDelayRandomisation = random.m_maxDelayRandomisation = 0.25f;
    GameObject& child = Inactive("Child", &r);
    child.AddComponent<AudioComponent>().m_audioClip = Clip("c");
    child.SetActive(true);
    Wake(r);
    Step();
    Queue("Rand");
    Step();
    ASSERT_EQ(random.RunningLoops(), 1u);
    Queue("Rand", AUDIOEVENTACTION::Pause);
    // Both events are handled in the one step below, so the unchanged loop count covers StopAll as
    // well as Pause. Only the plain Stop further down ends the loop.
    Queue("Rand", AUDIOEVENTACTION::StopAll);
    Step();
    EXPECT_EQ(random.RunningLoops(), 1u);  // untouched
    Queue("Rand", AUDIOEVENTACTION::Stop);
    Step();
    EXPECT_EQ(random.RunningLoops(), 0u);
}

TEST_F(ControllerTest, AnEventPlaysEveryPlayerKindOfTheListenersObjectOnce) {
    MakeController();
    GameObject& o = Inactive("Both");
    o.AddComponent<AudioEventListener>("Both");
    o.AddComponent<AudioComponent>().m_audioClip = Clip("single");
    o.AddComponent<AudioRandomSimpleComponent>().m_audioClip = {Clip("simple")};
    Wake(o);
    Step();
    Queue("Both");
    Step();
    EXPECT_EQ(Starts("single"), 1u);
    EXPECT_EQ(Starts("simple"), 1u);
}

TEST_F(ControllerTest, ABroadcastReachesTheObjectsBelowButNotTheListenerAgain) {
    MakeController();
    GameObject& top = Inactive("Top");
    auto& listener = top.AddComponent<AudioEventListener>("Go");
    listener.m_broadcastToChildren = true;
    // Enough voices that a second delivery would be heard.
    auto& topPlayer = top.AddComponent<AudioComponent>();
    topPlayer.m_audioClip = Clip("top");
    topPlayer.m_maxInstances = 3;
    topPlayer.m_stealingBehaviour = STEALINGBEHAVIOUR::StealOldest;
    GameObject& child = Inactive("Child", &top);
    child.AddComponent<AudioComponent>().m_audioClip = Clip("child");
    child.SetActive(true);
    // Sitting two levels down and holding another player kind, this object shows that the
    // broadcast walks the whole subtree and is not limited to direct children or to single-clip
    // players.
    GameObject& grandchild = Inactive("Grandchild", &child);
    grandchild.AddComponent<AudioRandomSimpleComponent>().m_audioClip = {Clip("grandchild")};
    grandchild.SetActive(true);
    GameObject& off = Inactive("Off", &top);  // inactive objects get nothing
    off.AddComponent<AudioComponent>().m_audioClip = Clip("off");
    Wake(top);
    Step();
    Queue("Go");
    Step();
    EXPECT_EQ(Starts("top"), 1u);
    EXPECT_EQ(Starts("child"), 1u);
    EXPECT_EQ(Starts("grandchild"), 1u);
    EXPECT_EQ(Starts("off"), 0u);
}

TEST_F(ControllerTest, AListenerGathersItsComponentsWhenEnabled) {
    GameObject& o = Inactive("O");
    auto& listener = o.AddComponent<AudioEventListener>("E");
    o.AddComponent<AudioComponent>();
    o.AddComponent<AudioRandomSimpleComponent>();
    o.AddComponent<AudioAssetLoader>();
    // Gathering happens on enabling, not when the listener is added, so components added after the
    // listener are found as long as the object is woken last.
    Wake(o);
    EXPECT_EQ(listener.gathered().audioComponents.size(), 1u);
    EXPECT_EQ(listener.gathered().audioRandomSimpleComponents.size(), 1u);
    EXPECT_EQ(listener.gathered().audioRandomComponents.size(), 0u);
    EXPECT_EQ(listener.gathered().audioAssetLoaders.size(), 1u);
    EXPECT_EQ(AudioEventRouter::Shared().ListenerCount("E"), 1u);
    o.SetActive(false);
    EXPECT_EQ(AudioEventRouter::Shared().ListenerCount("E"), 0u);
}

// A single-clip player that counts the plays it is asked for and may run an action first.
struct CountingPlayer : AudioComponent {
    int plays = 0;
    std::function<void()> onPlay;
    void Play(GameObject* parent) override {
        // Counts the request before the base class deals with voices, so the numbers do not depend
        // on voice limits.
        ++plays;
        if (onPlay) {
            // The action is taken out and the field cleared before the call, so it runs once even
            // if it leads back into Play. The explicit null is needed because a moved-from
            // std::function is left in an unspecified state.
            auto action = std::move(onPlay);
            onPlay = nullptr;
            action();
        }
        AudioComponent::Play(parent);
    }
};

// A play that re-enables the listener (which gathers its components again) or destroys it
// still reaches the components gathered when the event came, and only those.
TEST_F(ControllerTest, AnEventReachesThePlayersGatheredWhenItCame) {
    MakeController();
    struct Case {
        const char* name;
        bool destroy;  // else disabled and enabled again
    };
    for (const Case c : {Case{"regathered", false}, Case{"destroyed", true}}) {
        SCOPED_TRACE(c.name);
        GameObject& o = Inactive(std::string("O ") + c.name);
        auto& listener = o.AddComponent<AudioEventListener>("E");
        auto& first = o.AddComponent<CountingPlayer>();
        auto& second = o.AddComponent<CountingPlayer>();
        Wake(o);
        Step();
        CountingPlayer* late = nullptr;
        // Runs inside the first player's Play, in the middle of the delivery. The new player and
        // the change to the listener therefore both come after the components for this event were
        // gathered.
        first.onPlay = [&] {
            late = &o.AddComponent<CountingPlayer>();
            if (c.destroy) {
                engine::Object::DestroyImmediate(listener);
            } else {
                listener.SetEnabled(false);
                listener.SetEnabled(true);
            }
        };
        Queue("E");
        Step();
        ASSERT_NE(late, nullptr);
        EXPECT_EQ(first.plays, 1);
        EXPECT_EQ(second.plays, 1);
        EXPECT_EQ(late->plays, 0);
        if (!c.destroy) {
            // Enabling the listener again gathered first, second and late, which makes 3, so the
            // next event takes late from 0 plays to 1.
            EXPECT_EQ(listener.gathered().audioComponents.size(), 3u);
            Queue("E");
            Step();
            EXPECT_EQ(first.plays, 2);
            EXPECT_EQ(late->plays, 1);
        }
        // Both cases use the event name E, so the first object has to be gone before the second
        // case queues its event.
        engine::Object::DestroyImmediate(o);
    }
}

// A listener component that runs an action for every event it gets.
struct ActingListener : engine::Behaviour, IEventListener {
    std::function<void()> action;
    int received = 0;
    bool HandleEvent(const IEvent&) override {
        ++received;
        if (action) action();
        return true;
    }
    std::string_view ListenerTypeName() const override { return "ActingListener"; }
};

TEST_F(ControllerTest, AListenerDestroyedInTheMiddleOfADispatchIsNotCalled) {
    MakeController();
    auto& killer = GameObject::Create("Killer").AddComponent<ActingListener>();
    // The killer registers before the victim and the survivor after it. The victim is thus
    // destroyed while its turn is still to come, and the dispatch has to carry on past the gap.
    AudioController::RegisterListener(&killer, "Boom");
    AudioComponent& victim = MakeSound("Boom", [](AudioComponent&) {});
    auto& survivor = GameObject::Create("Survivor").AddComponent<ActingListener>();
    AudioController::RegisterListener(&survivor, "Boom");
    // DestroyImmediate is needed here: with the deferred Destroy the victim would still exist when
    // its turn came.
    killer.action = [&] { engine::Object::DestroyImmediate(victim.gameObject()); };
    Step();
    Queue("Boom");
    Step();
    EXPECT_EQ(Starts("Boom_clip"), 0u);
    EXPECT_EQ(survivor.received, 1);
}

}  // namespace
}  // namespace delve
