// Routines: waits in game time, real time, frames and predicates, nesting, and stopping with the
// owner.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"

namespace delve::engine {
namespace {

// A behaviour that hosts the routines under test.
class Host : public Behaviour {};

// Counts how many of its kind are alive, to see a stopped routine's frame destroyed.
struct Alive {
    explicit Alive(int* count) : count(count) { ++*count; }
    // A copy would lower the count without having raised it, so copying is ruled out.
    Alive(const Alive&) = delete;
    ~Alive() { --*count; }
    int* count;
};

// Members are built in declaration order, so the engine exists before the host object is created
// in it. They are destroyed in reverse, so the frames vector outlives the engine and any routine
// still holding a pointer to it.
class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() : host(GameObject::Create("host").AddComponent<Host>()) {}

    // The frame number in which the routine reached each step.
    std::vector<int> frames;
    Engine engine;
    Host& host;
};

// Records the frame of the start and the frame of the resume, so the difference of the two entries
// is the length of the wait in frames.
Routine WaitSeconds(std::vector<int>* frames, float seconds) {
    frames->push_back(Time::frameCount());
    co_await WaitForSeconds(seconds);
    frames->push_back(Time::frameCount());
}

TEST_F(RoutineTest, TheFirstStepRunsAtOnce) {
    host.StartRoutine(WaitSeconds(&frames, 1.0f));
    // No frame has been stepped, so the body up to its first wait ran inside StartRoutine itself,
    // at frame 0.
    EXPECT_EQ(frames, std::vector<int>{0});
}

TEST_F(RoutineTest, WaitForSecondsCountsGameTimeFromTheFrameItBegan) {
    // Waits are rounded up to whole frames and last at least one. 1.5 s is 90 frames, 0.02 s is
    // 1.2 frames and so resumes on the second, and zero or negative seconds resume on the next
    // frame.
    struct Case {
        float seconds;
        int resumeFrame;
    };
    // Started before frame 1 (time 0); 60 frames per second.
    for (const Case c :
         {Case{1.5f, 90}, Case{1.0f / 60.0f, 1}, Case{0.0f, 1}, Case{-3.0f, 1}, Case{0.02f, 2}}) {
        frames.clear();
        const RoutineHandle handle = host.StartRoutine(WaitSeconds(&frames, c.seconds));
        // The cases share one engine whose frame count keeps rising, so each is measured from its
        // own start. The limit of 200 frames ends the loop even if the routine never resumes.
        const int start = Time::frameCount();
        while (handle.IsRunning() && Time::frameCount() < start + 200) engine.Step();
        // An assert and not an expect, because the next line reads the second entry.
        ASSERT_EQ(frames.size(), 2u) << c.seconds;
        EXPECT_EQ(frames[1] - start, c.resumeFrame) << c.seconds;
    }
}

TEST_F(RoutineTest, WaitForSecondsStopsWithTimeScaleZeroButRealSecondsGoOn) {
    // The lambda captures nothing and takes its state as parameters. Parameters are copied into
    // the coroutine's frame, while captures would stay in the lambda object.
    auto routine = [](std::vector<int>* out, bool real) -> Routine {
        if (real) {
            co_await WaitForRealSeconds(0.5f);
        } else {
            co_await WaitForSeconds(0.5f);
        }
        out->push_back(Time::frameCount());
    };
    std::vector<int> scaled, real;
    host.StartRoutine(routine(&scaled, false));
    host.StartRoutine(routine(&real, true));
    Time::SetTimeScale(0.0f);
    engine.StepFrames(60);
    EXPECT_TRUE(scaled.empty());
    // Half a real second is 30 frames at 60 per second, whatever the time scale.
    EXPECT_EQ(real, std::vector<int>{30});
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    Time::SetTimeScale(2.0f);
    engine.StepFrames(15);
    // No game time passed in the first 60 frames. At scale 2 each frame adds 1/30 s, so half a
    // second takes 15 more, and 60 + 15 = 75.
    EXPECT_EQ(scaled, std::vector<int>{75});
}

TEST_F(RoutineTest, WaitForFramesResumesThatManyFramesLater) {
    auto routine = [](std::vector<int>* out) -> Routine {
        co_await WaitForFrames(1);
        out->push_back(Time::frameCount());
        co_await WaitForFrames(3);
        out->push_back(Time::frameCount());
        co_await WaitForFrames(0);  // counts as one
        out->push_back(Time::frameCount());
    };
    host.StartRoutine(routine(&frames));
    engine.StepFrames(10);
    // Each wait counts from the frame in which the last one ended: 1, then 1 + 3 = 4, then 4 + 1 =
    // 5.
    EXPECT_EQ(frames, (std::vector<int>{1, 4, 5}));
}

TEST_F(RoutineTest, PredicateWaitsTestAtOnceThenOncePerFrame) {
    bool ready = true;
    int tests = 0;
    auto routine = [](bool* flag, int* count, std::vector<int>* out) -> Routine {
        // The predicate copies the pointers, not the values behind them, so it sees changes the
        // test makes later.
        co_await WaitUntil([=] {
            ++*count;
            return *flag;
        });
        out->push_back(Time::frameCount());  // already true: no frame passes
        *flag = false;
        co_await WaitUntil([=] { return *flag; });
        out->push_back(Time::frameCount());
        co_await WaitWhile([=] { return *flag; });
        out->push_back(Time::frameCount());
    };
    host.StartRoutine(routine(&ready, &tests, &frames));
    EXPECT_EQ(frames, std::vector<int>{0});
    // The first predicate was true on its first test, so it was asked just once.
    EXPECT_EQ(tests, 1);
    engine.StepFrames(3);
    // Frame 4 ends the WaitUntil and enters the WaitWhile, which also tests at once, finds the
    // flag still true and waits. Clearing the flag lets it finish in frame 5.
    ready = true;
    engine.Step();
    EXPECT_EQ(frames, (std::vector<int>{0, 4}));
    ready = false;
    engine.Step();
    EXPECT_EQ(frames, (std::vector<int>{0, 4, 5}));
}

// With waitFrames at 0 the body reaches its end without suspending, which is the quick case its
// caller relies on.
Routine Child(std::vector<std::string>* log, int waitFrames) {
    log->push_back("child begins");
    if (waitFrames > 0) co_await WaitForFrames(waitFrames);
    log->push_back("child ends " + std::to_string(Time::frameCount()));
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent begins");
    co_await Child(log, 0);  // ends at once: the parent goes on in the same step
    log->push_back("after quick child " + std::to_string(Time::frameCount()));
    co_await Child(log, 2);
    log->push_back("parent ends " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, NestedRoutinesRunInPlaceAndResumeTheirCaller) {
    std::vector<std::string> log;
    const RoutineHandle handle = host.StartRoutine(Parent(&log));
    engine.StepFrames(3);
    // The slow child ends in frame 2 and its parent goes on in that same frame, so returning to
    // the caller costs no extra frame.
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins", "child ends 0",
                                             "after quick child 0", "child begins", "child ends 2",
                                             "parent ends 2"}));
    EXPECT_FALSE(handle.IsRunning());
    // Ended routines also leave the scheduler, so none pile up there.
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

Routine Failing() {
    // The wait puts the throw in a later resume by the engine, not inside StartRoutine.
    co_await WaitForFrames(1);
    throw std::runtime_error("broken step");
}

Routine CatchesNothing(bool* after) {
    // The exception passes through this co_await into the outer routine, so the line after it must
    // not run.
    co_await Failing();
    *after = true;
}

TEST_F(RoutineTest, AnErrorInANestedRoutineEndsTheWholeRoutineAndIsLogged) {
    io::LogCapture capture;
    bool after = false;
    const RoutineHandle handle = host.StartRoutine(CatchesNothing(&after));
    engine.StepFrames(2);
    EXPECT_FALSE(after);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(capture.Contains("A routine ended with an error: broken step"));
}

Routine HoldsAlive(int* alive, int* steps) {
    // The loop below never ends, so this local goes away only when the coroutine frame itself is
    // destroyed.
    Alive local(alive);
    while (true) {
        co_await WaitForFrames(1);
        ++*steps;
    }
}

// Holds one counter in the outer frame and one in the nested frame. The count reaches 0 only if
// stopping destroys both.
Routine NestedHoldsAlive(int* alive, int* steps) {
    Alive outer(alive);
    co_await HoldsAlive(alive, steps);
}

TEST_F(RoutineTest, RoutinesStopWhenTheirOwnerIsDisabledDeactivatedOrDestroyed) {
    struct Case {
        const char* what;
        std::function<void(Host&)> act;
        int stepsAfter;  // a deferred destroy leaves the owner this frame's routine pass
    };
    const std::vector<Case> cases = {
        {"disabled", [](Host& h) { h.SetEnabled(false); }, 0},
        {"deactivated", [](Host& h) { h.gameObject().SetActive(false); }, 0},
        {"parent deactivated", [](Host& h) { h.gameObject().parent()->SetActive(false); }, 0},
        {"destroyed at the frame's end", [](Host& h) { Object::Destroy(h.gameObject()); }, 1},
        {"destroyed at once", [](Host& h) { Object::DestroyImmediate(h.gameObject()); }, 0},
        {"component destroyed", [](Host& h) { Object::DestroyImmediate(h); }, 0},
        {"stopped", [](Host& h) { h.StopAllRoutines(); }, 0},
    };
    for (const auto& c : cases) {
        // Each case gets its own parent and owner. No case destroys the parent, so it can be used
        // for the clean-up at the end.
        GameObject& parent = GameObject::Create("parent");
        Host& owner = parent.AddChild("owner").AddComponent<Host>();
        // The routine keeps pointers to these two locals, so its frames must be gone before the
        // loop body ends.
        int alive = 0;
        int steps = 0;
        const RoutineHandle handle = owner.StartRoutine(NestedHoldsAlive(&alive, &steps));
        engine.StepFrames(2);
        ASSERT_EQ(steps, 2) << c.what;
        ASSERT_EQ(alive, 2) << c.what;
        c.act(owner);
        engine.StepFrames(3);
        // Two steps ran before the action. The deferred destroy allows one more, 3 in all; the
        // other actions allow none.
        EXPECT_EQ(steps, 2 + c.stepsAfter) << c.what;
        EXPECT_EQ(alive, 0) << c.what << ": the stopped frames were not destroyed";
        EXPECT_FALSE(handle.IsRunning()) << c.what;
        Object::DestroyImmediate(parent);
    }
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatRoutineOfThatOwner) {
    int aliveA = 0, aliveB = 0, stepsA = 0, stepsB = 0;
    const RoutineHandle a = host.StartRoutine(HoldsAlive(&aliveA, &stepsA));
    const RoutineHandle b = host.StartRoutine(HoldsAlive(&aliveB, &stepsB));
    Host& other = GameObject::Create("other").AddComponent<Host>();
    // The request comes from a host that did not start the routine, so it must have no effect;
    // stepsA reaching 1 in the next frame shows this.
    other.StopRoutine(a);  // not its routine
    engine.Step();
    host.StopRoutine(a);
    engine.StepFrames(2);
    EXPECT_EQ(stepsA, 1);
    // The second routine runs through all three frames, while the first stops after one.
    EXPECT_EQ(stepsB, 3);
    EXPECT_EQ(aliveA, 0);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    host.StopAllRoutines();  // its frame refers to this test's counters
    EXPECT_EQ(aliveB, 0);
}

// Stops or destroys its own owner while its code is running. The frame must stay alive until the
// next co_await, because the code between still uses it. After the destroy the owner pointer is
// not touched again.
Routine StopsItself(Host* owner, std::vector<int>* frames, bool destroyOwner) {
    co_await WaitForFrames(1);
    frames->push_back(Time::frameCount());
    if (destroyOwner) {
        Object::DestroyImmediate(owner->gameObject());
    } else {
        owner->StopAllRoutines();
    }
    frames->push_back(-1);  // this step still ends normally
    co_await WaitForFrames(1);
    frames->push_back(Time::frameCount());  // never reached
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsOwnerFromInside) {
    for (const bool destroyOwner : {false, true}) {
        frames.clear();
        Host& owner = GameObject::Create("owner").AddComponent<Host>();
        const RoutineHandle handle = owner.StartRoutine(StopsItself(&owner, &frames, destroyOwner));
        engine.StepFrames(3);
        // The cases run one after the other on one engine, so the starting frame is found by
        // taking back the three frames just stepped.
        const int started = Time::frameCount() - 3;
        EXPECT_EQ(frames, (std::vector<int>{started + 1, -1})) << destroyOwner;
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, StartingIsRefusedWhileTheOwnerIsDisabledOrInactive) {
    io::LogCapture capture;
    host.SetEnabled(false);
    // A refused start still returns a handle, one that is not running, and the body never
    // executes: frames stays empty even though the first step normally runs at once.
    EXPECT_FALSE(host.StartRoutine(WaitSeconds(&frames, 1.0f)).IsRunning());
    host.SetEnabled(true);
    // The behaviour itself is enabled again here, so this refusal comes from the inactive object
    // alone.
    host.gameObject().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(WaitSeconds(&frames, 1.0f)).IsRunning());
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(capture.Contains("A routine was not started"));
}

TEST_F(RoutineTest, ARoutineCanWaitForAnotherStartedRoutine) {
    auto waiter = [](RoutineHandle other, std::vector<int>* out) -> Routine {
        co_await other;
        out->push_back(Time::frameCount());
    };
    int alive = 0, steps = 0;
    Host& other = GameObject::Create("other").AddComponent<Host>();
    // The target loops for ever and belongs to another host, so the waiter can go on only once
    // that host stops it.
    const RoutineHandle target = other.StartRoutine(HoldsAlive(&alive, &steps));
    host.StartRoutine(waiter(target, &frames));
    engine.StepFrames(3);
    EXPECT_TRUE(frames.empty());
    other.StopAllRoutines();
    engine.Step();
    // Being stopped counts as having ended. The stop falls between frames 3 and 4, and the waiter
    // resumes in frame 4.
    EXPECT_EQ(frames, std::vector<int>{4});
    host.StartRoutine(waiter(target, &frames));  // already ended: no wait
    EXPECT_EQ(frames, (std::vector<int>{4, 4}));
}

TEST_F(RoutineTest, AWaitBegunDuringUpdateLastsUntilTheNextFrame) {
    class Starter : public Behaviour {
    public:
        std::vector<int> resumed;
        bool flag = false;
        Routine Zero() {
            co_await WaitForSeconds(0.0f);
            resumed.push_back(Time::frameCount());
        }
        Routine Until() {
            // Capturing this is sound because a routine stops with its owner, so the predicate is
            // not asked after the owner is gone.
            co_await WaitUntil([this] { return flag; });
            resumed.push_back(Time::frameCount());
        }

    protected:
        void Update() override {
            // Starts the routines once, in the Update of frame 1, which comes before that frame's
            // routine pass.
            if (Time::frameCount() != 1) return;
            StartRoutine(Zero());
            StartRoutine(Until());
            flag = true;  // already true when the routine pass of this frame comes
        }
    };
    Starter& s = GameObject::Create("s").AddComponent<Starter>();
    engine.StepFrames(3);
    // Neither routine may resume in the frame that began it, although the zero wait is over and
    // the flag is set by the time of its routine pass.
    EXPECT_EQ(s.resumed, (std::vector<int>{2, 2}));
}

TEST_F(RoutineTest, RoutinesResumeInStartOrderAfterUpdateAndBeforeLateUpdate) {
    class Recorder : public Behaviour {
    public:
        explicit Recorder(std::vector<std::string>* log) : m_log(log) {}
        // The name is taken by value, so the coroutine frame keeps its own string between steps.
        Routine Tick(std::string name) {
            while (true) {
                co_await WaitForFrames(1);
                m_log->push_back(name);
            }
        }

    protected:
        void Update() override { m_log->push_back("Update"); }
        void LateUpdate() override { m_log->push_back("LateUpdate"); }

    private:
        std::vector<std::string>* m_log;
    };
    std::vector<std::string> log;
    Recorder& r = GameObject::Create("r").AddComponent<Recorder>(&log);
    r.StartRoutine(r.Tick("first"));
    r.StartRoutine(r.Tick("second"));
    engine.Step();
    // One frame is enough to show the order: Update, then the routines as they were started, then
    // LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "first", "second", "LateUpdate"}));
}

}  // namespace
}  // namespace delve::engine
