// The animation driver: the order of the animated components' steps, and what happens to a step
// when components are enabled, disabled or destroyed by an earlier step of the same frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/animation/AnimationDriver.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/time/Time.h"

namespace delve::engine {
namespace {

// Checks in which frame and in what order the animation driver steps its components. Each Stepper
// adds itself to the driver when enabled, removes itself when disabled, and logs "name@frame" on
// every step. Its one-shot action lets a component change the others in the middle of the driver's
// pass. The fixture owns the log and each test makes its own engine, so frame numbers start at 1.
// The expected logs hold only names and frame numbers, so the length of this step does not affect
// them.
constexpr double kDt = 0.1;

// Points to the running fixture's log and must be set whenever a Stepper is stepped. Engines are
// locals of the test bodies, so they are gone before the fixture resets it.
std::vector<std::string>* g_log = nullptr;

class Stepper : public Behaviour, public Animated {
public:
    std::function<void()> during;
    // Read in OnEnable, so it has an effect only if set before the component is enabled.
    bool addResting = false;

    void AnimationStep(float /*dt*/, float /*unscaledDt*/) override {
        g_log->push_back(gameObject().name() + "@" + std::to_string(Time::frameCount()));
        if (during) {
            // Taking the action out first makes it run in one step only, and the local copy keeps
            // the function alive whatever it does to this component.
            auto fn = std::exchange(during, nullptr);
            fn();
        }
    }

protected:
    void OnEnable() override {
        // The object is passed twice because it plays both roles, the behaviour and the thing to
        // animate. With no current driver, both hooks do nothing.
        if (AnimationDriver* d = AnimationDriver::Current()) d->Add(*this, *this, addResting);
    }
    void OnDisable() override {
        if (AnimationDriver* d = AnimationDriver::Current()) d->Remove(*this);
    }
};

class AnimationDriverTest : public ::testing::Test {
protected:
    AnimationDriverTest() { g_log = &log; }
    ~AnimationDriverTest() override { g_log = nullptr; }

    Stepper& Make(const char* name) { return GameObject::Create(name).AddComponent<Stepper>(); }

    // A new log and three components, "a", "b" and "c", stepped in that order.
    struct Three {
        Stepper& a;
        Stepper& b;
        Stepper& c;
    };
    Three MakeThree() {
        // The cases of a table share the fixture's log, so what the previous case's second frame
        // left must go first.
        log.clear();
        // Components are enabled as they are created, so the order of these lines is the order of
        // the steps.
        Stepper& a = Make("a");
        Stepper& b = Make("b");
        return {a, b, Make("c")};
    }

    // Two frames, each expected to log the steps given.
    void ExpectFrames(Engine& engine, const std::vector<std::string>& first,
                      const std::vector<std::string>& second) {
        engine.Step(kDt);
        EXPECT_EQ(log, first);
        log.clear();
        engine.Step(kDt);
        EXPECT_EQ(log, second);
    }

    std::vector<std::string> log;
};

TEST_F(AnimationDriverTest, StepsRunInTheOrderTheComponentsWereEnabled) {
    Engine engine;
    Stepper& a = Make("a");
    Make("b");
    Make("c");
    // The order goes from a, b, c to b, c and then to b, c, a.
    a.SetEnabled(false);  // re-enabled: it goes last
    a.SetEnabled(true);
    engine.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"b@1", "c@1", "a@1"}));
}

TEST_F(AnimationDriverTest, ChangesMadeByAStepTakeEffectAsTheyShouldInTheSameFrame) {
    // What the first component ("a") does in its first step; the frame's log, then the next one's.
    struct Case {
        const char* what;
        std::function<void(Stepper& b, Stepper& c)> act;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const Case cases[] = {
        {"disables a later one, which skips this frame",
         [](Stepper&, Stepper& c) { c.SetEnabled(false); },
         {"a@1", "b@1"},
         {"a@2", "b@2"}},
        {"disables and re-enables a later one: it moves to the end and waits a frame",
         [](Stepper& b, Stepper&) {
             // Disabling gives up the place between a and c, and enabling appends a new one.
             // Entries appended during a pass are not reached in it, so b misses frame 1 and comes
             // last in frame 2.
             b.SetEnabled(false);
             b.SetEnabled(true);
         },
         {"a@1", "c@1"},
         {"a@2", "c@2", "b@2"}},
        {"deactivates a later one's object",
         [](Stepper& b, Stepper&) { b.gameObject().SetActive(false); },
         {"a@1", "c@1"},
         {"a@2", "c@2"}},
        {"destroys a later one",
         [](Stepper&, Stepper& c) { Object::DestroyImmediate(c); },
         {"a@1", "b@1"},
         {"a@2", "b@2"}},
        {"makes a new one, which starts in the next frame",
         [](Stepper&, Stepper&) { GameObject::Create("d").AddComponent<Stepper>(); },
         {"a@1", "b@1", "c@1"},
         {"a@2", "b@2", "c@2", "d@2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One engine per case: the frame count starts at 1 again and the components of the case
        // before are gone. It is destroyed at the end of each turn, before the next one is made.
        Engine engine;
        const Three t = MakeThree();
        // Capturing by reference works because the action runs in the first frame, inside
        // ExpectFrames, while the case and the components are still in scope.
        t.a.during = [&] { c.act(t.b, t.c); };
        ExpectFrames(engine, c.first, c.second);
    }
}

TEST_F(AnimationDriverTest, AComponentThatDisablesItselfMidStepLeavesTheOthersInOrder) {
    Engine engine;
    Stepper& a = Make("a");
    Make("b");
    Stepper& c = Make("c");
    // The component removes its own entry while that entry is being stepped. From a, b, c the
    // order becomes b, c, a; b must be neither skipped nor repeated in frame 1, and the two
    // re-added ones wait for frame 2.
    a.during = [&] {
        a.SetEnabled(false);
        c.SetEnabled(false);
        c.SetEnabled(true);
        a.SetEnabled(true);  // back at the very end, after c
    };
    engine.Step(kDt);
    engine.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1", "b@2", "c@2", "a@2"}));
}

TEST_F(AnimationDriverTest, ARestingComponentKeepsItsPlaceAndIsSteppedAgainOnceWoken) {
    // b rests before the first frame; what "a" (or "c") does in its first step; both frames' logs.
    struct Case {
        const char* what;
        bool byLast;  // c acts instead of a
        std::function<void(AnimationDriver& d, Stepper& b, Stepper& c)> act;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const Case cases[] = {
        {"nothing: b stays out",
         false,
         [](AnimationDriver&, Stepper&, Stepper&) {},
         {"a@1", "c@1"},
         {"a@2", "c@2"}},
        {"a wakes it: it is stepped in its place this frame",
         false,
         [](AnimationDriver& d, Stepper& b, Stepper&) { d.Wake(b); },
         {"a@1", "b@1", "c@1"},
         {"a@2", "b@2", "c@2"}},
        {"c wakes it: its place was passed, it is stepped from the next frame",
         true,
         [](AnimationDriver& d, Stepper& b, Stepper&) { d.Wake(b); },
         {"a@1", "c@1"},
         {"a@2", "b@2", "c@2"}},
        {"a wakes it twice, and rests and wakes it again",
         false,
         [](AnimationDriver& d, Stepper& b, Stepper&) {
             // Waking a component that is already awake must not enter it twice: after all four
             // calls b is stepped once per frame, in its old place.
             d.Wake(b);
             d.Wake(b);
             d.Rest(b);
             d.Wake(b);
         },
         {"a@1", "b@1", "c@1"},
         {"a@2", "b@2", "c@2"}},
        {"a wakes it and destroys c",
         false,
         [](AnimationDriver& d, Stepper& b, Stepper& c) {
             // Two changes ahead of the current position in one pass: b comes back into its place
             // and c drops out before its turn.
             d.Wake(b);
             Object::DestroyImmediate(c);
         },
         {"a@1", "b@1"},
         {"a@2", "b@2"}},
        {"a disables and enables it: it is added anew, at the end",
         false,
         [](AnimationDriver&, Stepper& b, Stepper&) {
             // Disabling drops the entry together with its resting state and its place. The new
             // entry is awake, since addResting is false, but it stands at the end and so waits a
             // frame.
             b.SetEnabled(false);
             b.SetEnabled(true);
         },
         {"a@1", "c@1"},
         {"a@2", "c@2", "b@2"}},
        {"a makes d, rests and wakes it: d waits for the next frame, at the end",
         false,
         [](AnimationDriver& d, Stepper& b, Stepper&) {
             Stepper& made = GameObject::Create("d").AddComponent<Stepper>();
             // Rest and Wake must not let a new component into the running pass. Waking b does
             // work at once, because its place existed before the pass began and has not been
             // reached.
             d.Rest(made);
             d.Wake(made);
             d.Wake(b);
         },
         {"a@1", "b@1", "c@1"},
         {"a@2", "b@2", "c@2", "d@2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        AnimationDriver& driver = *AnimationDriver::Current();
        const Three t = MakeThree();
        // b rests before any frame has run but keeps its place between a and c, which is what the
        // cases then rely on.
        driver.Rest(t.b);
        (c.byLast ? t.c : t.a).during = [&] { c.act(driver, t.b, t.c); };
        ExpectFrames(engine, c.first, c.second);
    }
}

TEST_F(AnimationDriverTest, AComponentAddedRestingTakesItsPlaceAtOnce) {
    Engine engine;
    AnimationDriver& driver = *AnimationDriver::Current();
    Make("a");
    GameObject& o = GameObject::Create("b");
    // Adding to an inactive object holds back OnEnable until the flag is set; otherwise b would
    // join the driver awake.
    o.SetActive(false);
    Stepper& b = o.AddComponent<Stepper>();
    b.addResting = true;
    o.SetActive(true);
    Make("c");
    engine.Step(kDt);
    // Woken between frames, b is stepped in the next one, between a and c, which shows that its
    // place was taken when it was enabled and not when it was woken.
    driver.Wake(b);
    engine.Step(kDt);
    // Removed directly from the driver, though the component itself stays enabled; frame 3 then
    // steps only a and c.
    driver.Remove(b);
    driver.Wake(b);  // removed: no longer known
    engine.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "c@1", "a@2", "b@2", "c@2", "a@3", "c@3"}));
}

}  // namespace
}  // namespace delve::engine
