// The frame: its fixed order, frame hooks, time, the clock, and finding objects.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"
#include "platform/io/MainThreadQueue.h"
#include "platform/rx/FrameLoop.h"
#include "tests/platform/engine/Probe.h"

namespace delve::engine {
namespace {

using testing::Log;
using testing::Probe;

// Drives one Engine frame by frame and checks what each frame did: hooks and probe components
// write strings to a shared log, which is compared with the exact expected sequence, while other
// tests read the time, clock and lookup results. The fixture gives each of its tests a fresh
// engine. The tests outside it build their own engine in an inner scope, because a second engine
// cannot be made while one is running and because they check what holds before or after its life.
// Probes log Awake and OnEnable as soon as they are added, so tests clear the log before stepping.
class EngineTest : public ::testing::Test {
protected:
    // Declared before the engine so that it is destroyed after it: probes still alive at shutdown
    // write their OnDisable and OnDestroy entries here from the engine's destructor.
    Log log;
    Engine engine;
};

TEST_F(EngineTest, AFrameRunsItsPartsInTheFixedOrder) {
    // Listed in exactly the reverse of the order in which they run, so hooks run in order of
    // registration would fail the test.
    const std::vector<std::pair<Phase, const char*>> phases = {
        {Phase::EndOfFrame, "EndOfFrame"}, {Phase::Render, "Render"},
        {Phase::Audio, "Audio"},           {Phase::AfterLateUpdate, "AfterLateUpdate"},
        {Phase::Animation, "Animation"},   {Phase::AfterUpdate, "AfterUpdate"},
        {Phase::Physics, "Physics"},       {Phase::Input, "Input"},
    };
    for (const auto& [phase, name] : phases) {
        engine.AddFrameHook(phase, [this, name = std::string(name)] { log.push_back(name); });
    }
    class Routined : public Probe {
    public:
        using Probe::Probe;
        Routine Tick(Log* log) {
            co_await WaitForFrames(1);
            log->push_back("routine");
        }
    };
    Routined& p = GameObject::Create("p").AddComponent<Routined>(&log, "p");
    p.StartRoutine(p.Tick(&log));
    // Destroy is deferred: although asked for in LateUpdate, OnDisable and OnDestroy appear only
    // after Render and before the EndOfFrame hooks.
    p.onLateUpdate = [](Probe& self) { Object::Destroy(self.gameObject()); };
    p.onDestroy = [this](Probe&) { log.push_back("(destroy)"); };
    log.clear();
    engine.Step();
    // The routine, waiting one frame since before the step, resumes between AfterUpdate and
    // Animation. "(destroy)" follows "p.OnDestroy" because Probe logs the hook before it runs the
    // action.
    EXPECT_EQ(log, (Log{"Input", "Physics", "p.Start", "p.Update", "AfterUpdate", "routine",
                        "Animation", "p.LateUpdate", "AfterLateUpdate", "Audio", "Render",
                        "p.OnDisable", "p.OnDestroy", "(destroy)", "EndOfFrame"}));
}

TEST_F(EngineTest, EachFrameDrainsTheMainThreadQueueThenAdvancesTheStreamClock) {
    std::thread worker(
        [this] { io::MainThreadQueue::Instance().Post([this] { log.push_back("completion"); }); });
    // Joining first makes sure the completion is queued before the frame starts; it then runs on
    // the thread that steps the engine, so the log needs no lock.
    worker.join();
    rx::FrameLoop::Main().NextFrame([this] { log.push_back("stream frame"); });
    engine.AddFrameHook(Phase::Input, [this] { log.push_back("input"); });
    GameObject::Create("p").AddComponent<Probe>(&log, "p").onUpdate = [this](Probe&) {
        log.push_back("loop at " + std::to_string(rx::FrameLoop::Main().FrameCount()));
    };
    log.clear();
    engine.Step(0.25);
    // The stream clock has already counted this frame when Update runs, so the probe reads 1, not
    // 0.
    EXPECT_EQ(log, (Log{"completion", "stream frame", "input", "p.Start", "p.Update", "loop at 1",
                        "p.LateUpdate"}));
    EXPECT_DOUBLE_EQ(rx::FrameLoop::Main().Time(), 0.25);
    EXPECT_DOUBLE_EQ(rx::FrameLoop::Main().UnscaledTime(), 0.25);
}

TEST_F(EngineTest, HooksRunInTheOrderAddedAndCanBeRemovedAtAnyTime) {
    // The first hook captures this by reference and reads it only when it runs, by which time the
    // real id has been assigned below.
    Engine::HookId second = 0;
    engine.AddFrameHook(Phase::Input, [&] {
        log.push_back("first");
        engine.RemoveFrameHook(second);  // removed before its turn in this very frame
        // A hook added while its phase is running waits for the next frame. The second frame runs
        // "first" again, which adds one more hook, so "added" still appears just once there.
        engine.AddFrameHook(Phase::Input, [&] { log.push_back("added"); });
    });
    second = engine.AddFrameHook(Phase::Input, [&] { log.push_back("second"); });
    engine.Step();
    EXPECT_EQ(log, (Log{"first"}));
    // Removing an id a second time reports false.
    EXPECT_FALSE(engine.RemoveFrameHook(second));
    log.clear();
    engine.Step();
    EXPECT_EQ(log, (Log{"first", "added"}));
}

TEST_F(EngineTest, AnErrorInAHookIsLoggedAndTheFrameGoesOn) {
    io::LogCapture capture;
    // The exception must stop at this hook: Step returns normally and the later Render phase still
    // runs in the same frame.
    engine.AddFrameHook(Phase::Input, [] { throw std::runtime_error("driver failed"); });
    engine.AddFrameHook(Phase::Render, [&] { log.push_back("render"); });
    engine.Step();
    EXPECT_EQ(log, Log{"render"});
    EXPECT_TRUE(capture.Contains("driver failed"));
}

TEST_F(EngineTest, TimeFollowsTheSteppedFramesAndTheTimeScale) {
    EXPECT_EQ(Time::frameCount(), 0);
    // Drivers of the input phase already see the new frame's time.
    std::vector<std::pair<int, float>> seenByInput;
    engine.AddFrameHook(Phase::Input,
                        [&] { seenByInput.emplace_back(Time::frameCount(), Time::time()); });
    engine.Step(0.5);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    Time::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);  // from the next frame on
    // With scale 0.5 this frame adds 1.0 * 0.5 = 0.5 to the scaled time, giving 1.0, and the full
    // 1.0 to the unscaled time, giving 1.5.
    engine.Step(1.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.5f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.5f);
    // A negative scale is held at 0, so time can stop but not run backwards; NaN is not stored
    // either.
    Time::SetTimeScale(-2.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    Time::SetTimeScale(std::nanf(""));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // A negative or infinite step still counts as a frame, taking the count from 2 to 4, but adds
    // no time.
    engine.Step(-1.0);
    engine.Step(std::numeric_limits<double>::infinity());
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.5f);
    // The default step is 1/60 s, so 60 frames add one second to 1.5; the tolerance covers the
    // rounding of the sum.
    engine.StepFrames(60);
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 2.5, 1e-9);
    ASSERT_GE(seenByInput.size(), 2u);
    EXPECT_EQ(seenByInput[0], (std::pair<int, float>{1, 0.5f}));
    EXPECT_EQ(seenByInput[1], (std::pair<int, float>{2, 1.0f}));
}

TEST_F(EngineTest, TheHeadlessClockFollowsTheFrames) {
    ManualClock* clock = engine.headlessClock();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(&Clock::Current(), clock);
    const std::int64_t start = Clock::Current().UtcNowTicks();
    EXPECT_EQ(start, ManualClock::kDefaultStartTicks);
    // The ticks must add up to exactly one second, so rounding of the single 1/60 s steps may not
    // pile up.
    engine.StepFrames(60);
    EXPECT_EQ(Clock::Current().UtcNowTicks() - start, Clock::kTicksPerSecond);
}

TEST(EngineClockTest, AnEngineRunsOnTheClockItIsGivenAndRestoresThePreviousOne) {
    ManualClock outer;
    // Installs a known clock first, so that the check after the inner scope can tell whether the
    // engine put the previous one back.
    Clock* before = Clock::SetCurrent(&outer);
    {
        ManualClock clock(1000, false);
        Engine engine(&clock);
        EXPECT_EQ(engine.headlessClock(), nullptr);
        EXPECT_EQ(&Clock::Current(), &clock);
        engine.Step();
        EXPECT_EQ(clock.UtcNowTicks(), 1000);  // does not follow frames
        clock.Advance(2.0);
        // Real time is read from the given clock: only the 2 s advance counts, and the frame
        // stepped before it adds nothing.
        EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.0f);
    }
    EXPECT_EQ(&Clock::Current(), &outer);
    // The outer clock is a local about to be destroyed, so it must not stay current for later
    // tests.
    Clock::SetCurrent(before);
}

TEST(EngineInstanceTest, OneEngineRunsAtATime) {
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
    EXPECT_THROW(Engine::Current(), std::logic_error);
    {
        Engine engine;
        EXPECT_EQ(&Engine::Current(), &engine);
        EXPECT_THROW(Engine second, std::logic_error);
        // The failed construction must leave the first engine current.
        EXPECT_EQ(&Engine::Current(), &engine);
    }
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);  // no engine: all zero
}

TEST_F(EngineTest, StepFromInsideAFrameIsRefused) {
    io::LogCapture capture;
    // If the nested call were accepted, each inner frame would reach this hook again and the
    // recursion would have no end.
    engine.AddFrameHook(Phase::AfterUpdate, [&] { engine.Step(); });
    engine.Step();
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_TRUE(capture.Contains("called from inside a frame"));
}

TEST(EngineShutdownTest, ShuttingDownDestroysEveryObjectWithItsHooks) {
    // Both outlive the engine: the probes write to the log during its destructor, and the
    // reference is tested after the object has gone.
    Log ended;
    Ref<GameObject> keptRef;
    {
        Engine engine;
        GameObject& kept = GameObject::Create("kept");
        Object::DontDestroyOnLoad(kept);
        kept.AddComponent<Probe>(&ended, "kept");
        GameObject::Create("plain").AddComponent<Probe>(&ended, "plain");
        keptRef = kept;
        ended.clear();
    }
    // Objects of the ordinary scene go first and those marked DontDestroyOnLoad last, although
    // "kept" was created first.
    EXPECT_EQ(ended,
              (Log{"plain.OnDisable", "plain.OnDestroy", "kept.OnDisable", "kept.OnDestroy"}));
    EXPECT_FALSE(keptRef);
}

TEST_F(EngineTest, FindLooksAtActiveObjectsOfTheLoadedScenes) {
    GameObject& canvas = GameObject::Create("Canvas");
    GameObject& panel = canvas.AddChild("Panel");
    GameObject& button = panel.AddChild("Button");
    GameObject& hidden = canvas.AddChild("Hidden");
    hidden.SetActive(false);
    GameObject& kept = GameObject::Create("Kept");
    Object::DontDestroyOnLoad(kept);
    // A null log makes the probe record nothing; here it serves only as a type to search for.
    Probe& probe = kept.AddComponent<Probe>(nullptr, "kept");
    hidden.AddComponent<Probe>(nullptr, "hidden");

    // A bare name matches at any depth, while a name with a slash is followed from a root object.
    EXPECT_EQ(engine.FindObject("Button"), &button);
    EXPECT_EQ(engine.FindObject("Canvas/Panel/Button"), &button);
    EXPECT_EQ(engine.FindObject("/Canvas/Panel"), &panel);
    EXPECT_EQ(engine.FindObject("Panel/Button"), nullptr);  // a path starts at the top
    EXPECT_EQ(engine.FindObject("Hidden"), nullptr);
    EXPECT_EQ(engine.FindObject("Kept"), &kept);
    EXPECT_EQ(engine.FindObject(""), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Probe>(), &probe);
    // The probe on the inactive object counts only when inactive objects are asked for, which
    // makes two.
    EXPECT_EQ(engine.FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(engine.FindObjectsOfType<Probe>(true).size(), 2u);
}

}  // namespace
}  // namespace delve::engine
