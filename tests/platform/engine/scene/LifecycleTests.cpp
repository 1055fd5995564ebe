// The order in which the engine calls the hooks of components and behaviours.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Lifecycle.h"
#include "platform/engine/scene/Ref.h"
#include "platform/io/Log.h"
#include "tests/platform/engine/Probe.h"

namespace delve::engine {
namespace {

using testing::Log;
using testing::Probe;

// Each test drives the engine through this fixture and compares the shared log with a complete
// expected list. Equality therefore checks the hooks that ran, their order and the absence of all
// others. Activation, enabling and immediate destruction log as soon as they are called, while
// Start, Update, LateUpdate and deferred destruction need an engine.Step(). Entries pile up until
// Take empties the log, so a test whose setup is of no interest calls Take once before the part it
// checks.
class LifecycleTest : public ::testing::Test {
protected:
    // On an active object the probe has already logged Awake and OnEnable when this returns. An
    // onEnable action set on the returned probe is therefore too late for that first activation,
    // and the tests that need one deactivate the object first.
    Probe& AddProbe(GameObject& object, const std::string& label) {
        return object.AddComponent<Probe>(&log, label);
    }
    // The log since the last call.
    Log Take() { return std::exchange(log, {}); }

    // Members are destroyed in reverse order of declaration, so the log is still there for hooks
    // that write to it through their pointers while the engine is torn down.
    Log log;  // before the engine, which logs while it shuts down
    Engine engine;
};

// A plain component: only Awake and OnDestroy.
class Plain : public Component {
public:
    explicit Plain(Log* log) : m_log(log) {}

protected:
    void Awake() override { m_log->push_back("plain.Awake"); }
    void OnDestroy() override { m_log->push_back("plain.OnDestroy"); }

private:
    // Borrowed from the fixture, which must outlive the component; it is not deleted here.
    Log* m_log;
};

TEST_F(LifecycleTest, AnActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject& o = GameObject::Create("o");
    AddProbe(o, "a");
    // No frame has run yet, so both hooks came from AddComponent itself, and Start is still
    // pending.
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));
    engine.Step();
    EXPECT_EQ(Take(), (Log{"a.Start", "a.Update", "a.LateUpdate"}));
    engine.Step();
    EXPECT_EQ(Take(), (Log{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsOfAnInactiveObjectWakeWhenItIsActivated) {
    GameObject& o = GameObject::Create("o");
    o.SetActive(false);
    AddProbe(o, "a");
    o.AddComponent<Plain>(&log);
    engine.Step();
    // Neither adding the components nor running a frame wakes anything while the object is
    // inactive.
    EXPECT_EQ(Take(), Log{});

    o.SetActive(true);
    // Components wake in the order they were added, and each finishes its Awake and OnEnable
    // before the next one begins.
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable", "plain.Awake"}));
    engine.Step();
    EXPECT_EQ(Take(), (Log{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentActivationRunsTheSubtreeParentsFirstAndSkipsInactiveChildren) {
    GameObject& root = GameObject::Create("root");
    root.SetActive(false);
    GameObject& child = root.AddChild("child");
    GameObject& hidden = root.AddChild("hidden");
    GameObject& grandchild = child.AddChild("grandchild");
    hidden.SetActive(false);
    // The probes are added from the deepest object upwards, so the parents-first order expected
    // below can't simply be the order of adding.
    AddProbe(grandchild, "grandchild");
    AddProbe(hidden, "hidden");
    AddProbe(child, "child");
    AddProbe(root, "root1");
    AddProbe(root, "root2");

    root.SetActive(true);
    // All components of an object come before those of its children. The entries of "hidden" are
    // missing because its own flag is off, whatever its parent does.
    EXPECT_EQ(Take(),
              (Log{"root1.Awake", "root1.OnEnable", "root2.Awake", "root2.OnEnable", "child.Awake",
                   "child.OnEnable", "grandchild.Awake", "grandchild.OnEnable"}));
    engine.Step();
    Take();

    // Deactivating the parent disables the subtree; activating it again enables without a second
    // Awake or Start.
    root.SetActive(false);
    // The object's own flag stays set and only the state it gets from its ancestors changes. That
    // is why activating the root alone is enough to bring it back.
    EXPECT_FALSE(grandchild.activeInHierarchy());
    EXPECT_TRUE(grandchild.activeSelf());
    EXPECT_EQ(Take(), (Log{"root1.OnDisable", "root2.OnDisable", "child.OnDisable",
                           "grandchild.OnDisable"}));
    engine.Step();
    EXPECT_EQ(Take(), Log{});
    root.SetActive(true);
    engine.Step();
    // The OnEnable entries come from SetActive and the rest from the frame after it. A second
    // Awake or Start would show up here as an extra entry.
    EXPECT_EQ(Take(), (Log{"root1.OnEnable", "root2.OnEnable", "child.OnEnable",
                           "grandchild.OnEnable", "root1.Update", "root2.Update", "child.Update",
                           "grandchild.Update", "root1.LateUpdate", "root2.LateUpdate",
                           "child.LateUpdate", "grandchild.LateUpdate"}));
}

// An activation set off by a hook of another one runs whole in the middle of it, and the outer one
// then goes on with the rest of its own objects; the same again and again.
TEST_F(LifecycleTest, ActivationsStartedByHooksRunInsideTheOnesThatStartedThem) {
    GameObject& outer = GameObject::Create("outer");
    outer.SetActive(false);
    // A root of its own, not a child of outer, so only the two actions below switch it on and off.
    GameObject& inner = GameObject::Create("inner");
    inner.SetActive(false);
    Probe& p = AddProbe(outer, "p");
    Probe& q = AddProbe(outer.AddChild("q"), "q");
    AddProbe(outer.AddChild("r"), "r");
    AddProbe(inner, "x");
    AddProbe(inner.AddChild("y"), "y");
    // This fires between the hooks of p and those of q, so x and y must be complete before q
    // wakes.
    p.onEnable = [&](Probe&) { inner.SetActive(true); };
    q.onDisable = [&](Probe&) { inner.SetActive(false); };

    outer.SetActive(true);
    EXPECT_EQ(Take(), (Log{"p.Awake", "p.OnEnable", "x.Awake", "x.OnEnable", "y.Awake",
                           "y.OnEnable", "q.Awake", "q.OnEnable", "r.Awake", "r.OnEnable"}));
    // The actions stay set, so each round repeats the same nesting; state left over from an
    // earlier nested activation would change a later round.
    for (int round = 0; round < 3; ++round) {
        outer.SetActive(false);
        // A probe logs its hook before it runs its action, so q.OnDisable stands ahead of x and y,
        // and r follows once the inner deactivation is done.
        EXPECT_EQ(Take(),
                  (Log{"p.OnDisable", "q.OnDisable", "x.OnDisable", "y.OnDisable", "r.OnDisable"}))
            << round;
        // The hook of q cleared inner's own flag, which gives the hook of p something to activate
        // again in the next step.
        EXPECT_FALSE(inner.activeSelf());
        outer.SetActive(true);
        EXPECT_EQ(Take(),
                  (Log{"p.OnEnable", "x.OnEnable", "y.OnEnable", "q.OnEnable", "r.OnEnable"}))
            << round;
    }
}

TEST_F(LifecycleTest, ObjectsMadeDuringUpdateWakeAtOnceAndFirstUpdateInTheNextFrame) {
    GameObject& o = GameObject::Create("o");
    Probe& spawner = AddProbe(o, "spawner");
    AddProbe(GameObject::Create("after"), "after");
    spawner.onUpdate = [this](Probe& self) {
        AddProbe(GameObject::Create("new"), "new");
        // Spawns once only; otherwise the second frame would log another new.Awake and
        // new.OnEnable.
        self.onUpdate = nullptr;
    };
    engine.Step();
    // The new object wakes in the middle of the Update pass, but gets neither Update nor
    // LateUpdate in this frame, not even behind "after".
    EXPECT_EQ(Take(),
              (Log{"spawner.Awake", "spawner.OnEnable", "after.Awake", "after.OnEnable",
                   "spawner.Start", "after.Start", "spawner.Update", "new.Awake", "new.OnEnable",
                   "after.Update", "spawner.LateUpdate", "after.LateUpdate"}));
    engine.Step();
    // The pending Start runs before any Update of the frame, and the new probe updates last
    // because it joined last.
    EXPECT_EQ(Take(), (Log{"new.Start", "spawner.Update", "after.Update", "new.Update",
                           "spawner.LateUpdate", "after.LateUpdate", "new.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsMadeDuringStartStartInTheSameFrame) {
    Probe& a = AddProbe(GameObject::Create("a"), "a");
    a.onStart = [this](Probe&) { AddProbe(GameObject::Create("b"), "b"); };
    Take();
    engine.Step();
    // Unlike an object made during Update, b still joins the frame under way: its Start runs
    // before the Update pass begins, so it also gets Update and LateUpdate.
    EXPECT_EQ(Take(), (Log{"a.Start", "b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update",
                           "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    GameObject& victim = GameObject::Create("victim");
    AddProbe(victim, "victim");
    victim.AddComponent<Plain>(&log);
    Probe& killer = AddProbe(GameObject::Create("killer"), "killer");
    // The reference to the victim dangles once the frame has ended, so from then on only this Ref
    // may be asked whether the object still exists.
    const Ref<GameObject> ref(victim);
    bool aliveAfterDestroy = false;
    killer.onUpdate = [&](Probe&) {
        Object::Destroy(victim);
        Object::Destroy(victim);  // a second request changes nothing
        // Recorded inside the hook, because the object can't be queried after Step. Between the
        // request and the end of the frame it is alive but marked.
        aliveAfterDestroy = ref.IsAlive() && victim.destroyRequested();
    };
    Take();
    engine.Step();
    // The victim still gets its LateUpdate after the request, and two requests give only one
    // OnDisable and one OnDestroy.
    EXPECT_EQ(Take(), (Log{"victim.Start", "killer.Start", "victim.Update", "killer.Update",
                           "victim.LateUpdate", "killer.LateUpdate", "victim.OnDisable",
                           "victim.OnDestroy", "plain.OnDestroy"}));
    EXPECT_TRUE(aliveAfterDestroy);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateSkipsTheVictimsUpdate) {
    // Created first so that its Update comes ahead of the victim's; in the other order the victim
    // would already have had its turn.
    Probe& killer = AddProbe(GameObject::Create("killer"), "killer");
    GameObject& victim = GameObject::Create("victim");
    AddProbe(victim, "victim");
    const Ref<GameObject> ref(victim);
    engine.Step();
    Take();
    killer.onUpdate = [&victim](Probe& self) {
        Object::DestroyImmediate(victim);
        // The captured reference dangles after the call above, so the action must not run a second
        // time.
        self.onUpdate = nullptr;
    };
    engine.Step();
    // The victim's last hooks run inside the killer's Update, and it appears in neither pass
    // afterwards.
    EXPECT_EQ(Take(),
              (Log{"killer.Update", "victim.OnDisable", "victim.OnDestroy", "killer.LateUpdate"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ABehaviourMayDestroyItsOwnObjectImmediatelyFromUpdate) {
    GameObject& o = GameObject::Create("o");
    Probe& self = AddProbe(o, "self");
    AddProbe(GameObject::Create("other"), "other");
    // The probe whose Update is still running is destroyed here, so the action must not touch p
    // after this call.
    self.onUpdate = [](Probe& p) { Object::DestroyImmediate(p.gameObject()); };
    const Ref<GameObject> ref(o);
    Take();
    engine.Step();
    // The pass goes on with "other" although the entry it was working on has gone, and "self" gets
    // no LateUpdate.
    EXPECT_EQ(Take(), (Log{"self.Start", "other.Start", "self.Update", "self.OnDisable",
                           "self.OnDestroy", "other.Update", "other.LateUpdate"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingATreeDisablesEverythingBeforeAnyOnDestroy) {
    GameObject& root = GameObject::Create("root");
    GameObject& child = root.AddChild("child");
    AddProbe(root, "root");
    AddProbe(child, "child");
    child.AddComponent<Plain>(&log);
    Take();
    Object::DestroyImmediate(root);
    // Two walks over the tree, both parents first: one for OnDisable, then one for OnDestroy. The
    // plain component appears only in the second.
    EXPECT_EQ(Take(), (Log{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy",
                           "plain.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectsThatWereNeverActiveGetNoOnDestroy) {
    GameObject& o = GameObject::Create("o");
    o.SetActive(false);
    AddProbe(o, "a");
    Object::DestroyImmediate(o);
    // OnDestroy is paired with Awake: a component that never woke logs nothing at all when it
    // goes.
    EXPECT_EQ(Take(), Log{});
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObject) {
    GameObject& o = GameObject::Create("o");
    Probe& a = AddProbe(o, "a");
    AddProbe(o, "b");
    const Ref<Probe> ref(a);
    Take();
    // Requested before the frame, yet carried out only at its end, so a still runs its Start,
    // Update and LateUpdate in that frame.
    Object::Destroy(a);
    engine.Step();
    EXPECT_EQ(Take(), (Log{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                           "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    // Only b is left on the object.
    EXPECT_EQ(o.componentCount(), 1);
}

TEST_F(LifecycleTest, ABehaviourDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    Probe& a = AddProbe(GameObject::Create("o"), "a");
    a.SetEnabled(false);
    engine.Step();
    // All three entries come from before the frame. The frame itself adds nothing, because Start
    // waits until the behaviour is enabled.
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    a.SetEnabled(true);
    engine.Step();
    // OnEnable is logged by SetEnabled at once, and the pending Start follows in the next frame.
    EXPECT_EQ(Take(), (Log{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    EXPECT_TRUE(a.isActiveAndEnabled());
}

TEST_F(LifecycleTest, ABehaviourAddedDisabledWakesButIsNotEnabled) {
    GameObject& o = GameObject::Create("o");
    o.SetActive(false);
    Probe& a = AddProbe(o, "a");
    // The object is inactive and the probe has not woken yet, so this changes the flag without
    // calling a hook.
    a.SetEnabled(false);
    o.SetActive(true);
    engine.Step();
    // Awake depends on the object being active, OnEnable and Start also on the behaviour's own
    // flag.
    EXPECT_EQ(Take(), (Log{"a.Awake"}));
    EXPECT_FALSE(a.isActiveAndEnabled());
}

TEST_F(LifecycleTest, BehavioursReEnabledDuringUpdateFirstUpdateInTheNextFrame) {
    Probe& first = AddProbe(GameObject::Create("first"), "first");
    Probe& second = AddProbe(GameObject::Create("second"), "second");
    engine.Step();
    Take();
    first.onUpdate = [&second](Probe& self) {
        // Switching off and on again gives up the place in the pass; the probe rejoins at the end,
        // among those that wait for the next frame's Update.
        second.SetEnabled(false);
        second.SetEnabled(true);
        self.onUpdate = nullptr;
    };
    engine.Step();
    // The second probe loses this frame's Update but keeps its LateUpdate, unlike an object made
    // during Update, which gets neither.
    EXPECT_EQ(Take(), (Log{"first.Update", "second.OnDisable", "second.OnEnable",
                           "first.LateUpdate", "second.LateUpdate"}));
    engine.Step();
    EXPECT_EQ(Take(),
              (Log{"first.Update", "second.Update", "first.LateUpdate", "second.LateUpdate"}));
}

TEST_F(LifecycleTest, AnErrorInAHookIsLoggedAndTheFrameGoesOn) {
    io::LogCapture capture;
    Probe& a = AddProbe(GameObject::Create("thrower"), "a");
    AddProbe(GameObject::Create("b"), "b");
    a.onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    Take();
    engine.Step();
    // The throwing probe is not switched off by its error: it still gets the LateUpdate of the
    // same frame.
    EXPECT_EQ(Take(),
              (Log{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    // The message carries the name of the object, "thrower", not the label of the probe, "a".
    EXPECT_TRUE(capture.Contains("Error in Update of \"thrower\": boom"));
}

// Wherever the throwing behaviours stand in a pass, every one of them is logged by its object's
// name, and every behaviour behind them still gets its hook, in order.
TEST_F(LifecycleTest, ErrorsAnywhereInAPassAreLoggedOneByOneAndThePassGoesOn) {
    struct Case {
        const char* name;
        std::vector<int> throwers;  // indexes among four behaviours
        // True makes the probes throw from LateUpdate, false from Update.
        bool late;
        bool standard;  // a std::exception, or a value of another type
    };
    const Case cases[] = {
        {"first", {0}, false, true},
        {"last", {3}, false, true},
        {"two in a row", {1, 2}, false, true},
        {"every one", {0, 1, 2, 3}, false, true},
        {"not a std::exception", {1}, false, false},
        {"in LateUpdate", {0, 2}, true, true},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so that the errors compared below belong to this case
        // alone.
        io::LogCapture capture;
        std::vector<GameObject*> objects;
        std::vector<Probe*> probes;
        for (int i = 0; i < 4; ++i) {
            const std::string label = "p" + std::to_string(i);
            // The case name is part of the object name, as in "two in a row p1", so a message
            // shows which case and which probe it came from.
            objects.push_back(&GameObject::Create(std::string(c.name) + " " + label));
            probes.push_back(&AddProbe(*objects.back(), label));
        }
        for (const int t : c.throwers) {
            Probe::Action thrower = [standard = c.standard](Probe& p) {
                if (standard) throw std::runtime_error("broke " + p.label());
                // An int carries no text, so the expected message ends after the object's name.
                throw 7;
            };
            (c.late ? probes[t]->onLateUpdate : probes[t]->onUpdate) = thrower;
        }
        // The actions throw in this frame too. Take drops its hook entries, but the capture keeps
        // its errors, which is why two rounds are expected below.
        engine.Step();
        Take();
        engine.Step();
        // A probe logs its hook before it throws, so the list is the same for every case, whoever
        // throws.
        EXPECT_EQ(Take(), (Log{"p0.Update", "p1.Update", "p2.Update", "p3.Update", "p0.LateUpdate",
                               "p1.LateUpdate", "p2.LateUpdate", "p3.LateUpdate"}))
            << c.name;
        const std::vector<std::string> errors = capture.Messages(io::LogLevel::Error);
        std::vector<std::string> expected;
        // One round for each of the two frames. For "two in a row" the throwers are 1 and 2, so
        // four messages are expected, from p1, p2, p1 and p2, the first being: Error in Update of
        // "two in a row p1": broke p1.
        for (int round = 0; round < 2; ++round) {
            for (const int t : c.throwers) {
                std::string message = std::string("Error in ") +
                                      (c.late ? "LateUpdate" : "Update") + " of \"" +
                                      objects[t]->name() + "\"";
                if (c.standard) message += ": broke p" + std::to_string(t);
                expected.push_back(message);
            }
        }
        EXPECT_EQ(errors, expected) << c.name;
        // The engine is shared by all cases, so these four must go before the next case adds its
        // own; Take then drops their OnDisable and OnDestroy entries.
        for (GameObject* o : objects) Object::DestroyImmediate(*o);
        Take();
    }
}

TEST_F(LifecycleTest, DeactivatingFromOnEnableStopsTheRestOfTheActivation) {
    GameObject& root = GameObject::Create("root");
    root.SetActive(false);
    GameObject& child = root.AddChild("child");
    Probe& a = AddProbe(root, "a");
    AddProbe(child, "c");
    a.onEnable = [&root](Probe& self) {
        self.onEnable = nullptr;
        // Runs while the activation of the same root is still under way, before it has reached the
        // child.
        root.SetActive(false);
    };
    root.SetActive(true);
    // The nested deactivation disables a, which was already enabled, and the outer activation then
    // stops: c never wakes, so it has no entry, not even a disable.
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
}

// Behaviours with only some of the per-frame hooks.
class UpdateOnly : public Behaviour {
public:
    UpdateOnly(Log* log, std::string label) : m_log(log), m_label(std::move(label)) {}

protected:
    void Update() override { m_log->push_back(m_label + ".Update"); }

private:
    Log* m_log;
    std::string m_label;
};

class LateUpdateOnly : public Behaviour {
public:
    LateUpdateOnly(Log* log, std::string label) : m_log(log), m_label(std::move(label)) {}

protected:
    void LateUpdate() override { m_log->push_back(m_label + ".LateUpdate"); }

private:
    Log* m_log;
    std::string m_label;
};

// Overrides nothing, so it never shows in the log, but it still counts as an active behaviour.
class NoFrameHooks : public Behaviour {};

TEST_F(LifecycleTest, BehavioursWithoutAFrameHookAreLeftOutOfThatPassAndTheOrderHolds) {
    GameObject& o = GameObject::Create("o");
    // Kept as a reference because this one is disabled and enabled again at the end of the test.
    auto& u1 = o.AddComponent<UpdateOnly>(&log, "u1");
    o.AddComponent<NoFrameHooks>();
    o.AddComponent<LateUpdateOnly>(&log, "l1");
    AddProbe(o, "p");
    o.AddComponent<UpdateOnly>(&log, "u2");
    Take();
    engine.Step();
    // The kinds are mixed on one object, so each pass has to skip some of them: Update runs u1, p,
    // u2 and LateUpdate runs l1, p, both in the order of adding. Only the probe logs its Start.
    EXPECT_EQ(Take(), (Log{"p.Start", "u1.Update", "p.Update", "u2.Update", "l1.LateUpdate",
                           "p.LateUpdate"}));
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step();
        EXPECT_EQ(Take(),
                  (Log{"u1.Update", "p.Update", "u2.Update", "l1.LateUpdate", "p.LateUpdate"}));
    }
    // u1, the one without frame hooks, l1, p and u2: being left out of a pass doesn't lower the
    // count.
    EXPECT_EQ(engine.lifecycle().activeBehaviourCount(), 5u);

    // Enabled again, a behaviour comes last, as any newly enabled one.
    u1.SetEnabled(false);
    u1.SetEnabled(true);
    engine.Step();
    // Only the Update order changes, from u1, p, u2 to p, u2, u1; u1 has no part in the LateUpdate
    // pass.
    EXPECT_EQ(Take(), (Log{"p.Update", "u2.Update", "u1.Update", "l1.LateUpdate", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, ABehaviourLeftOutOfAPassKeepsItsOtherHooks) {
    GameObject& o = GameObject::Create("o");
    auto& late = o.AddComponent<LateUpdateOnly>(&log, "l");
    // Lets the passes run with the behaviour before its object is switched off and on, so the
    // check covers a rejoin and not only a first join.
    engine.StepFrames(2);
    Take();
    o.SetActive(false);
    o.SetActive(true);
    engine.Step();
    // After rejoining it still gets its LateUpdate, although it has no Update.
    EXPECT_EQ(Take(), Log{"l.LateUpdate"});
    Object::DestroyImmediate(late);
    engine.Step();
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(engine.lifecycle().activeBehaviourCount(), 0u);
}

TEST_F(LifecycleTest, BehavioursEndedDuringAPassAreSkippedAndThoseMadeWaitForTheNextFrame) {
    GameObject& o = GameObject::Create("o");
    Probe& first = AddProbe(o, "first");
    Probe& victim = AddProbe(o, "victim");
    AddProbe(o, "last");
    engine.Step();
    Take();
    first.onUpdate = [&](Probe&) {
        Object::DestroyImmediate(victim);
        o.AddComponent<UpdateOnly>(&log, "made");
        // The action must run only once: victim is gone by now, and another call would also add a
        // second "made".
        first.onUpdate = nullptr;
    };
    engine.Step();
    // The entry right behind the running one vanishes during the pass, and "last" must still get
    // its turn exactly once.
    EXPECT_EQ(Take(), (Log{"first.Update", "victim.OnDisable", "victim.OnDestroy", "last.Update",
                           "first.LateUpdate", "last.LateUpdate"}));
    engine.Step();
    // The behaviour made in the last frame updates behind those that were there before it, and has
    // no LateUpdate to log.
    EXPECT_EQ(Take(), (Log{"first.Update", "last.Update", "made.Update", "first.LateUpdate",
                           "last.LateUpdate"}));
}

// A paused behaviour misses only its Update; resumed, it is back in its place, also after the
// pass lists closed their gaps meanwhile, and within the pass under way when its place is ahead.
TEST_F(LifecycleTest, APausedBehaviourMissesItsUpdatesAndResumesInItsPlace) {
    GameObject& o = GameObject::Create("o");
    Probe& a = AddProbe(o, "a");
    Probe& b = AddProbe(o, "b");
    Probe& c = AddProbe(o, "c");
    engine.Step();
    Take();

    b.SetUpdatePaused(true);
    EXPECT_TRUE(b.updatePaused());
    engine.Step();
    EXPECT_EQ(Take(),
              (Log{"a.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));

    // Enough behaviours end for the lists to close their gaps; b stays out, and keeps its place.
    std::vector<GameObject*> others;
    for (int i = 0; i < 100; ++i) {
        others.push_back(&GameObject::Create("x"));
        others.back()->AddComponent<UpdateOnly>(&log, "x");
    }
    // Puts the hundred into the passes before they are destroyed, so that their removal leaves
    // gaps behind c.
    engine.Step();
    for (GameObject* x : others) Object::DestroyImmediate(*x);
    Take();
    engine.Step();
    EXPECT_EQ(Take(),
              (Log{"a.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));

    // Resumed by one after it: from the next frame on. By one before it: in the same pass.
    c.onUpdate = [&](Probe&) { b.SetUpdatePaused(false); };
    engine.Step();
    // Index 1 is the second Update of the frame. While b is left out, that is c, right after a.
    EXPECT_EQ(Take()[1], "c.Update");
    c.onUpdate = nullptr;
    engine.Step();
    // Back between a and c, not at the end: pausing, unlike disabling, doesn't give up the place.
    EXPECT_EQ(Take()[1], "b.Update");
    b.SetUpdatePaused(true);
    a.onUpdate = [&](Probe&) { b.SetUpdatePaused(false); };
    engine.Step();
    // Here a resumes b before the pass reaches it, so b still updates in this frame; had it missed
    // its turn, c would be second.
    EXPECT_EQ(Take()[1], "b.Update");
    a.onUpdate = nullptr;

    // A pause outlasts disabling; enabled again and resumed, it comes last, as any enabled one.
    b.SetUpdatePaused(true);
    b.SetEnabled(false);
    b.SetEnabled(true);
    engine.Step();
    // Enabling doesn't lift the pause: b is missing from Update, while its LateUpdate has moved
    // behind c. The first two entries were logged before the frame.
    EXPECT_EQ(Take(), (Log{"b.OnDisable", "b.OnEnable", "a.Update", "c.Update", "a.LateUpdate",
                           "c.LateUpdate", "b.LateUpdate"}));
    b.SetUpdatePaused(false);
    engine.Step();
    // Resuming shows that its place in the Update pass has moved to the end as well.
    EXPECT_EQ(Take(), (Log{"a.Update", "c.Update", "b.Update", "a.LateUpdate", "c.LateUpdate",
                           "b.LateUpdate"}));
}

// Behaviours joining and leaving by the hundred, frame after frame (enough for the passes to
// close their gaps): each frame runs exactly the enabled ones, in the order they last
// joined.
TEST_F(LifecycleTest, ThePassesKeepTheJoiningOrderThroughManyJoinsAndLeaves) {
    constexpr int kCount = 300;
    std::vector<UpdateOnly*> all;
    for (int i = 0; i < kCount; ++i) {
        all.push_back(&GameObject::Create("o").AddComponent<UpdateOnly>(&log, std::to_string(i)));
    }
    // A simple model of what the engine should do: an index is erased when its behaviour leaves
    // and appended when it joins, so each enabled behaviour appears exactly once.
    std::vector<int> order;  // the expected order: by last join
    for (int i = 0; i < kCount; ++i) order.push_back(i);
    engine.Step();
    Take();
    for (int frame = 1; frame <= 6; ++frame) {
        // Every third one (shifted each frame) leaves; every fifth of those gone comes back.
        for (int i = frame % 3; i < kCount; i += 3) {
            all[static_cast<std::size_t>(i)]->SetEnabled(false);
            std::erase(order, i);
        }
        // In frame 1 this visits 1, 6, 11, 16 and so on. Of those only 1, 16, 31 and so on are
        // off, so 20 come back, at the end of the order, and 220 behaviours run.
        for (int i = frame % 5; i < kCount; i += 5) {
            // Only those that are off may join. Appending one that is still enabled would list it
            // twice in the model, although it never left its place.
            if (!all[static_cast<std::size_t>(i)]->enabled()) {
                all[static_cast<std::size_t>(i)]->SetEnabled(true);
                order.push_back(i);
            }
        }
        engine.Step();
        Log expected;
        for (int i : order) expected.push_back(std::to_string(i) + ".Update");
        EXPECT_EQ(Take(), expected) << "frame " << frame;
        // The rest come back after the frame, so the next one starts with all 300 enabled. Their
        // order is carried over, not reset, and so gets more mixed from frame to frame.
        for (int i = 0; i < kCount; ++i) {
            if (!all[static_cast<std::size_t>(i)]->enabled()) {
                all[static_cast<std::size_t>(i)]->SetEnabled(true);
                order.push_back(i);
            }
        }
    }
    // After all the leaving and rejoining each behaviour is counted once: none was lost and none
    // was entered twice.
    EXPECT_EQ(engine.lifecycle().activeBehaviourCount(), static_cast<std::size_t>(kCount));
}

}  // namespace
}  // namespace delve::engine
