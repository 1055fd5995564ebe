// The scene flow: the first-scene redirect through "Initialize", the loaders driving their scenes'
// installers, the switch through "Empty" with every runner and registry released, and the hosts
// that outlive scene loads.
#include "core/sceneflow/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock/TickerService.h"
#include "core/lifetimes/RoutineHost.h"
#include "core/lifetimes/Singleton.h"
#include "core/sceneflow/SceneKind.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Phase.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"
#include "platform/rx/Subject.h"
#include "tests/core/sceneflow/SceneFlowTestSupport.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

using testing::SceneFlowTest;

// Shared by the hooks, the release steps and the runners, so that one list shows the order of
// events across them.
std::vector<std::string> g_log;
// A process-wide stream the runners listen to, as they listen to services.
rx::Subject<int>& ServiceStream() {
    // Created on first use and kept until the process ends. A falling observer count therefore
    // means that subscriptions ended, not that the stream was replaced.
    static rx::Subject<int> stream;
    return stream;
}

// A runner that listens to the service stream, tied to the scene's loader, and logs its release.
template <char Name>
class Runner : public Singleton<Runner<Name>> {
public:
    Runner() {
        // The subscription ends with the loader, not with the runner's release. A loader must
        // exist when a runner is constructed, and because the callback captures `this`, a released
        // runner has to stay in memory until that loader is gone.
        ServiceStream()
            .Subscribe([this](int value) { heard.push_back(value); })
            .AddTo(SceneLoader::Instance());
    }
    void Release() override {
        // The base release comes first, so the log line marks a completed release; what follows it
        // uses no member of the object.
        Singleton<Runner<Name>>::Release();
        g_log.push_back(std::string("release ") + Name);
    }
    // Tells an old runner from its successor: a new one starts empty and holds just the values
    // sent since it was built.
    std::vector<int> heard;
};
using RunnerA = Runner<'A'>;
using RunnerB = Runner<'B'>;
using RunnerC = Runner<'C'>;

bool AllRunnersGone() {
    return RunnerA::Instance() == nullptr && RunnerB::Instance() == nullptr &&
           RunnerC::Instance() == nullptr;
}

// Stand-ins for the three scene registries: bound by the installers, cleared by their releases.
bool g_mainRegistry = false;
// Set by both "AR" and "LevelEditor", which share the editor kind and its one release step.
bool g_editorRegistry = false;
bool g_gambleRegistry = false;

class SceneLoaderTest : public SceneFlowTest {
protected:
    // The base constructor has already cleared hooks and release steps left by an earlier test, so
    // the ones set here start from an empty table. They must be in place before a scene loads,
    // because the loaders look to them to build it.
    SceneLoaderTest() {
        g_log.clear();
        g_mainRegistry = g_editorRegistry = g_gambleRegistry = false;
        SceneInstallerHooks::Set("Main",
                                 {.LoaderCreated =
                                      [] {
                                          g_log.push_back("Main created");
                                          g_mainRegistry = true;
                                          // Built in the order A, B, C so that the log can show
                                          // them released in reverse. The loader already exists at
                                          // this point, which their subscriptions need.
                                          RunnerA::Construct();
                                          RunnerB::Construct();
                                          RunnerC::Construct();
                                      },
                                  .LoaderStarted = [] { g_log.push_back("Main started"); },
                                  .SceneStarted =
                                      [] {
                                          g_log.push_back("Main scene started");
                                          // The clock runs on the loader, so it stops when the
                                          // loader is destroyed with its scene.
                                          TickerService::StartTickers(*SceneLoader::Instance());
                                      }});
        SceneInstallerHooks::Set("TimeMachine",
                                 {.LoaderCreated =
                                      [] {
                                          g_log.push_back("TimeMachine created");
                                          g_gambleRegistry = true;
                                          // One runner against three in "Main", so the counts
                                          // alone tell which scene's runners are alive.
                                          RunnerA::Construct();
                                      },
                                  .LoaderStarted = [] { g_log.push_back("TimeMachine started"); },
                                  .SceneStarted = nullptr});
        // A hook may be null; this scene has nothing to do at the later steps.
        SceneInstallerHooks::Set("AR", {.LoaderCreated = [] { g_editorRegistry = true; },
                                        .LoaderStarted = nullptr,
                                        .SceneStarted = nullptr});
        SceneInstallerHooks::Set("LevelEditor", {.LoaderCreated = [] { g_editorRegistry = true; },
                                                 .LoaderStarted = nullptr,
                                                 .SceneStarted = nullptr});
        SceneLoadHelper::AddReleaseStep(SceneKind::Main, [] {
            g_log.push_back("release main registry");
            g_mainRegistry = false;
        });
        SceneLoadHelper::AddReleaseStep(SceneKind::Editor, [] {
            g_log.push_back("release editor registry");
            g_editorRegistry = false;
        });
        SceneLoadHelper::AddReleaseStep(SceneKind::Gamble, [] {
            g_log.push_back("release gamble registry");
            g_gambleRegistry = false;
        });
    }

    // Starts the process in "Initialize" and goes on into `scene` as the start-up sequence does.
    void BootInto(const char* scene) {
        // Passing through "Initialize" first keeps the loader of the next scene from redirecting
        // there.
        StartIn("Initialize");
        ASSERT_EQ(Active(), "Initialize");
        // Loaded directly, without the switch through "Empty". On return the loader has been
        // created but not started; that happens in the next frame, which is why several tests step
        // before they act.
        engine.Scenes().LoadScene(scene);
        engine.Step();
        ASSERT_EQ(Active(), scene);
        g_log.clear();
    }
};

// ---- the first scene ---------------------------------------------------------------------------

TEST_F(SceneLoaderTest, AProcessThatStartsElsewhereGoesThroughInitializeAndComesBack) {
    for (const char* start : {"TimeMachine", "Main", "AR", "LevelEditor"}) {
        SCOPED_TRACE(start);
        // Forgets the first scene of the previous round, and with it the fixture's hooks. "Main"
        // and "TimeMachine" get plain logging hooks again, while the other two scenes stay without
        // hooks and log nothing.
        testing::ResetSceneFlow();
        SceneInstallerHooks::Set("TimeMachine",
                                 {.LoaderCreated = [] { g_log.push_back("TimeMachine created"); },
                                  .LoaderStarted = [] { g_log.push_back("TimeMachine started"); },
                                  .SceneStarted = nullptr});
        SceneInstallerHooks::Set("Main", {.LoaderCreated = [] { g_log.push_back("Main created"); },
                                          .LoaderStarted = [] { g_log.push_back("Main started"); },
                                          .SceneStarted = nullptr});
        g_log.clear();

        StartIn(start);
        EXPECT_EQ(Active(), start);
        EXPECT_EQ(SceneLoader::InitialScene(), start);
        // The first scene is remembered at once, but the process does not count as loaded until
        // "Initialize" has been reached, one frame later.
        EXPECT_FALSE(SceneLoader::Loaded());
        // The redirecting loader builds nothing, neither when it is created nor in its first frame.
        engine.Step();
        EXPECT_EQ(Active(), "Initialize");
        EXPECT_TRUE(SceneLoader::Loaded());
        // The streamed message is evaluated only on failure, so front() is not called on an empty
        // log.
        EXPECT_TRUE(g_log.empty()) << g_log.front();

        engine.StepFrames(3);  // the start-up sequence runs here
        ASSERT_TRUE(FinishStartUp());
        EXPECT_EQ(Active(), start);
        engine.Step();
        if (std::string(start) == "TimeMachine" || std::string(start) == "Main") {
            // Built exactly once, on the second visit. An entry from the redirected first visit
            // would show up here as a duplicate.
            EXPECT_EQ(g_log, (std::vector<std::string>{std::string(start) + " created",
                                                       std::string(start) + " started"}));
        }
        EXPECT_NE(SceneLoader::Instance(), nullptr);
        // The loader belongs to the scene it serves, not to the scene that survives loads.
        EXPECT_EQ(&SceneLoader::Instance()->gameObject().scene(), &engine.Scenes().activeScene());
    }
}

TEST_F(SceneLoaderTest, TheScenesObjectsStayAsleepWhileItsLoaderSendsTheProcessToInitialize) {
    // Their screens would bind in their first frame, before the scene's installer has run.
    for (const char* start : {"TimeMachine", "Main", "AR", "LevelEditor"}) {
        SCOPED_TRACE(start);
        testing::ResetSceneFlow();
        io::LogCapture log;
        StartIn(start);
        engine.Step();
        EXPECT_EQ(Active(), "Initialize");
        // Comparing with an empty list, rather than testing for emptiness, prints the offending
        // messages when a screen did wake too early.
        EXPECT_EQ(log.Messages(io::LogLevel::Error), std::vector<std::string>{});
    }
}

TEST_F(SceneLoaderTest, AProcessThatStartsInInitializeGoesOnIntoMain) {
    StartIn("Initialize");
    EXPECT_TRUE(SceneLoader::Loaded());
    EXPECT_EQ(SceneLoader::InitialScene(), "");
    // With no remembered first scene, FinishStartUp falls back to "Main".
    ASSERT_TRUE(FinishStartUp());
    EXPECT_EQ(Active(), "Main");
    EXPECT_NE(RunnerA::Instance(), nullptr);
}

TEST_F(SceneLoaderTest, ReloadingInitializeLaterDoesNotRedirectAgain) {
    StartIn("TimeMachine");
    engine.Step();
    ASSERT_TRUE(FinishStartUp());
    SceneLoadHelper::LoadInitScene();
    // One frame to reach "Empty" and one more to reach "Initialize".
    EXPECT_EQ(StepUntil("Initialize"), 2);
    // Extra frames give a mistaken second redirect time to show itself.
    engine.StepFrames(3);
    EXPECT_EQ(Active(), "Initialize");
    EXPECT_EQ(SceneLoader::InitialScene(), "TimeMachine");
}

// ---- building a scene --------------------------------------------------------------------------

TEST_F(SceneLoaderTest,
       MainIsBuiltWhenItsLoaderIsCreatedStartedInItsFirstFrameAndStartedOneFrameLater) {
    StartIn("Initialize");
    std::vector<int> frames;
    // StartIn has used up frame 1, so the numbers recorded by these hooks begin at 2.
    SceneInstallerHooks::Set(
        "Main", {.LoaderCreated = [&] { frames.push_back(engine::Time::frameCount()); },
                 .LoaderStarted = [&] { frames.push_back(engine::Time::frameCount()); },
                 .SceneStarted = [&] { frames.push_back(engine::Time::frameCount()); }});
    engine.Scenes().LoadScene("Main");
    engine.StepFrames(4);  // frames 2 to 5
    // Built at the end of frame 2, started in frame 3, the scene started in frame 4.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4}));
}

TEST_F(SceneLoaderTest, TheSceneStartedStepDoesNotRunWhenTheSceneIsGoneFirst) {
    StartIn("Initialize");
    int started = 0;
    // The loader's start step replaces its own scene. The scene-started step would be due one
    // frame later, but it must be dropped because the loader waiting to run it is gone.
    SceneInstallerHooks::Set("Main", {.LoaderCreated = nullptr,
                                      .LoaderStarted = [] { SceneLoadHelper::LoadInitSceneNow(); },
                                      .SceneStarted = [&] { ++started; }});
    engine.Scenes().LoadScene("Main");
    engine.StepFrames(4);
    EXPECT_EQ(Active(), "Initialize");
    EXPECT_EQ(started, 0);
}

TEST_F(SceneLoaderTest, EnteringMainReleasesWhatWasLeftRegistered) {
    StartIn("Initialize");
    // Its subscription is tied to the loader of "Initialize". Loading "Main" directly skips the
    // releases of a normal switch, so the loader of "Main" has to clean up by itself before it
    // builds.
    RunnerA::Construct();  // a runner left over from elsewhere
    g_log.clear();
    engine.Scenes().LoadScene("Main");
    engine.Step();
    ASSERT_GE(g_log.size(), 3u);
    EXPECT_EQ(g_log[0], "release A");
    EXPECT_EQ(g_log[1], "release main registry");
    // Three, not four: the leftover A was dropped before the new A, B and C registered.
    EXPECT_EQ(SingletonManager::Count(), 3u);
}

// ---- the switch through "Empty" ----------------------------------------------------------------

TEST_F(SceneLoaderTest, ASwitchSpendsOneFrameInEmptyWithEverythingOfTheOldSceneGone) {
    BootInto("Main");
    // One frame for the loader's start and one for the scene's, so the switch begins from a fully
    // running scene.
    engine.StepFrames(2);
    ServiceStream().OnNext(1);
    ASSERT_NE(RunnerA::Instance(), nullptr);
    EXPECT_EQ(RunnerA::Instance()->heard, std::vector<int>{1});
    ASSERT_EQ(ServiceStream().ObserverCount(), 3u);

    struct Frame {
        std::string scene;
        bool loader = false;
        std::size_t listeners = 0;
        bool runners = false;
        std::size_t registered = 0;
    };
    std::vector<Frame> before;  // as each frame begins
    std::vector<Frame> after;   // once its routines and updates have run
    // Reads the state at the moment of the call, so the same function serves the start and the
    // late part of a frame.
    auto snapshot = [&] {
        return Frame{Active(), SceneLoader::Instance() != nullptr, ServiceStream().ObserverCount(),
                     !AllRunnersGone(), SingletonManager::Count()};
    };
    // Two sampling points per frame separate what dies with the old scene from what is released
    // while "Empty" is running.
    engine.AddFrameHook(engine::Phase::Input, [&] { before.push_back(snapshot()); });
    engine.AddFrameHook(engine::Phase::AfterLateUpdate, [&] { after.push_back(snapshot()); });

    g_log.clear();
    SceneLoadHelper::LoadGamblingScene();
    EXPECT_EQ(Active(), "Main");  // the entry point returns at once
    engine.StepFrames(3);

    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[0].scene, "Main");
    EXPECT_EQ(before[1].scene, "Empty");
    EXPECT_EQ(before[2].scene, "TimeMachine");
    // In "Empty": no loader, and no subscription of the old scene is alive even before the runners
    // are released.
    EXPECT_FALSE(before[1].loader);
    EXPECT_EQ(before[1].listeners, 0u);
    // Released during the frame in "Empty".
    EXPECT_EQ(after[1].scene, "Empty");
    EXPECT_FALSE(after[1].runners);
    EXPECT_EQ(after[1].registered, 0u);
    EXPECT_FALSE(after[1].loader);
    // The new scene: its loader and its own runner.
    EXPECT_TRUE(before[2].loader);
    // The new runner A is the sole listener, as this scene's hook builds no other.
    EXPECT_EQ(before[2].listeners, 1u);

    // Runners go in reverse order of construction, and the registries follow once the runners are
    // gone. The new scene's build comes after the last release, so the flag it sets is not cleared
    // again.
    const std::vector<std::string> expected = {
        "release C",
        "release B",
        "release A",
        "release main registry",
        "release gamble registry",
        "release editor registry",
        "release gamble registry",  // entering the gamble scene releases it once more before its
                                    // build
        "TimeMachine created",
        "TimeMachine started",
    };
    EXPECT_EQ(g_log, expected);
    EXPECT_TRUE(g_gambleRegistry);
    EXPECT_FALSE(g_mainRegistry);

    ServiceStream().OnNext(2);
    ASSERT_NE(RunnerA::Instance(), nullptr);
    // The 1 sent earlier is missing, which shows that this is a new runner and not the old one
    // carried over.
    EXPECT_EQ(RunnerA::Instance()->heard, std::vector<int>{2});
}

TEST_F(SceneLoaderTest, EverySwitchReleasesEveryKindOfSceneTheTargetsKindsFirst) {
    struct Case {
        void (*entry)();
        const char* target;
        std::vector<std::string> releases;
    };
    // The expected releases differ in one row: going to the gamble scene moves "gamble" ahead of
    // "editor".
    const std::vector<Case> cases = {
        {SceneLoadHelper::LoadMainScene, "Main", {"main", "editor", "gamble"}},
        {SceneLoadHelper::LoadARScene, "AR", {"main", "editor", "gamble"}},
        {SceneLoadHelper::LoadSimpleEditorScene, "LevelEditor", {"main", "editor", "gamble"}},
        {SceneLoadHelper::LoadGamblingScene, "TimeMachine", {"main", "gamble", "editor"}},
        {SceneLoadHelper::LoadInitScene, "Initialize", {"main", "editor", "gamble"}},
    };
    for (const char* from : {"Main", "TimeMachine", "AR"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(from) + " -> " + c.target);
            BootInto(from);
            engine.Step();
            // Without a registry bound beforehand, the flags checked at the end could be false
            // without a release having worked.
            EXPECT_TRUE(g_mainRegistry || g_gambleRegistry || g_editorRegistry);
            g_log.clear();
            c.entry();
            EXPECT_EQ(StepUntil("Empty"), 1);
            EXPECT_EQ(StepUntil(c.target), 1);
            // The switch's own releases (the target's loader may release its kind once more).
            std::vector<std::string> releases;
            for (const std::string& line : g_log) {
                // Stops after three, because a target loader can add a release of its own kind, as
                // "TimeMachine" does with "gamble".
                if (releases.size() == 3) break;
                if (line == "release main registry") releases.push_back("main");
                if (line == "release editor registry") releases.push_back("editor");
                if (line == "release gamble registry") releases.push_back("gamble");
            }
            EXPECT_EQ(releases, c.releases);
            // Nothing of the scene left behind points at it.
            const std::string target = c.target;
            // The target's flag is set again by its own hook after the releases. For "Initialize",
            // which has no hook, the three flags must be false.
            EXPECT_EQ(g_mainRegistry, target == "Main");
            EXPECT_EQ(g_gambleRegistry, target == "TimeMachine");
            EXPECT_EQ(g_editorRegistry, target == "AR" || target == "LevelEditor");
            engine.Step();
        }
    }
}

// What the old scene handed to the file writer is on disk before the next scene starts, even
// while the writer holds its writes back (as during the start-up), and so is the restart's.
TEST_F(SceneLoaderTest, ASwitchWaitsForWhatTheOldSceneSavedToReachTheDisk) {
    testing::TempFolder folder;
    for (void (*entry)() : {SceneLoadHelper::LoadGamblingScene, SceneLoadHelper::LoadInitScene}) {
        BootInto("Main");
        const std::string path = folder / "saveGame.idl";
        // The second round uses the same path, so the file from the first would otherwise satisfy
        // the final check.
        app::Files::Delete(path);
        // Lives until the end of the round, so the write is still held back while the switch runs.
        // The file can then reach the disk only because the switch insists on it.
        const app::FileWriter::Hold hold(app::FileWriter::Instance());
        app::FileWriter::Instance().Write(path, "saved in Main");
        engine.StepFrames(2);
        // Proves that the hold works; otherwise the file might have been written before the switch
        // was asked for.
        ASSERT_FALSE(app::Files::Exists(path)) << "held back";
        entry();
        ASSERT_EQ(StepUntil("Empty"), 1);
        // The wait for the disk may keep "Empty" active for longer than the usual single frame, so
        // a few frames are allowed.
        for (int frame = 0; frame < 3 && Active() == "Empty"; ++frame) engine.Step();
        EXPECT_NE(Active(), "Empty");
        EXPECT_EQ(app::Files::ReadIfExists(path), "saved in Main");
    }
}

TEST_F(SceneLoaderTest, LoadingMainFromMainBuildsANewSceneWithANewClock) {
    BootInto("Main");
    engine.StepFrames(3);  // the clock runs from the frame after the scene started
    RunnerA* old = RunnerA::Instance();
    ASSERT_NE(old, nullptr);
    std::vector<std::int64_t> fast;
    // Not tied to a loader, so this subscription survives the switch and can hear both the old
    // clock and the new one. For the same reason it is disposed by hand.
    rx::Disposable listening =
        TickerService::MasterTicksFast().Subscribe([&](std::int64_t v) { fast.push_back(v); });
    engine.Step();
    EXPECT_EQ(fast.size(), 1u);

    SceneLoadHelper::LoadMainScene();
    EXPECT_EQ(StepUntil("Empty"), 1);
    EXPECT_EQ(StepUntil("Main"), 1);
    EXPECT_NE(RunnerA::Instance(), nullptr);
    // Old subscriptions that had survived would bring the count to six.
    EXPECT_EQ(ServiceStream().ObserverCount(), 3u);  // the new runners only

    // The old clock ended with the old loader; the new one starts one frame after the new scene.
    fast.clear();
    // These two frames are the loader's start and the scene's start, so a tick here could only
    // come from an old clock still running. The five frames after them give one tick each.
    engine.StepFrames(2);
    EXPECT_TRUE(fast.empty());
    engine.StepFrames(5);
    EXPECT_EQ(fast.size(), 5u);
    listening.Dispose();
}

TEST_F(SceneLoaderTest, ASwitchAskedForAfterTheFramesSceneWorkStillPassesEmpty) {
    BootInto("Main");
    bool asked = false;
    // The request arrives when the frame has already done its scene loading, so "Main" begins one
    // more frame than after a request made between frames. The flag keeps the hook from asking
    // again in later frames.
    engine.AddFrameHook(engine::Phase::EndOfFrame, [&] {
        if (!asked) {
            asked = true;
            SceneLoadHelper::LoadARScene();
        }
    });
    std::vector<std::string> scenes;
    engine.AddFrameHook(engine::Phase::Input, [&] { scenes.push_back(Active()); });
    engine.StepFrames(4);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Main", "Main", "Empty", "AR"}));
    // The hook for "AR" builds no runners, so one found here would have come from "Main".
    EXPECT_TRUE(AllRunnersGone());
}

TEST_F(SceneLoaderTest, TheImmediateRestartLoadsInitializeWithoutEmpty) {
    BootInto("Main");
    std::vector<std::string> scenes;
    engine.AddFrameHook(engine::Phase::Input, [&] { scenes.push_back(Active()); });
    // Releases happen inside the call itself, while the scene change waits for the end of the
    // frame. In between, "Main" is still active with its runners already released.
    SceneLoadHelper::LoadInitSceneNow();
    EXPECT_TRUE(AllRunnersGone());
    EXPECT_FALSE(g_mainRegistry);
    // The scene runs to the end of the frame: what is tied to its loader may still reach the
    // released runners, which are kept until their loader is gone.
    EXPECT_EQ(SingletonManager::ReleasedCount(), 3u);
    // The subscriptions are still alive and their callbacks write into the released runners.
    // Destroying those at release would make this call touch freed memory.
    ServiceStream().OnNext(5);
    engine.StepFrames(2);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Main", "Initialize"}));
    EXPECT_EQ(ServiceStream().ObserverCount(), 0u);
    // The loader is gone and nothing can call the runners now, so the kept objects can be dropped.
    SingletonManager::ReleaseAll();
    EXPECT_EQ(SingletonManager::ReleasedCount(), 0u);
}

TEST_F(SceneLoaderTest, TheSwitchHostSurvivesTheSceneItWasStartedFrom) {
    BootInto("Main");
    SceneLoadHelper::LoadGamblingScene();
    engine.StepFrames(3);
    auto* host = engine.FindObject(SceneLoadHelper::kHostName);
    ASSERT_NE(host, nullptr);
    // Loading a scene destroys the objects of the old one. The routine that performs the switch
    // has to run across two loads, so its host lives in the scene that persists.
    EXPECT_EQ(&host->scene(), &engine.Scenes().dontDestroyOnLoadScene());
    // A second switch reuses the host.
    SceneLoadHelper::LoadMainScene();
    engine.StepFrames(3);
    EXPECT_EQ(Active(), "Main");
    int hosts = 0;
    for (auto* root : engine.Scenes().dontDestroyOnLoadScene().GetRootObjects()) {
        if (root->name() == SceneLoadHelper::kHostName) ++hosts;
    }
    // Counted by name among the persistent objects: a host made anew per switch would pile up
    // there.
    EXPECT_EQ(hosts, 1);
}

// ---- routines on hosts of their own ------------------------------------------------------------

engine::Routine EndsAtOnce(int* runs) {
    // Runs during the call that starts the routine, since nothing suspends before it; the test
    // sees the count before it steps a frame.
    ++*runs;
    co_return;
}

// The counter is passed by pointer and written after the wait, so the caller's variable has to
// outlive the routine.
engine::Routine WaitsFrames(int* runs, int frames) {
    co_await engine::WaitForFrames(frames);
    ++*runs;
}

engine::Routine Fails() {
    // Waiting first makes the exception surface inside a later engine step and not in the call
    // that starts the routine.
    co_await engine::WaitForFrames(1);
    throw std::runtime_error("picture download broke");
}

// Looks in the persistent scene and in the active one, so a host left in either is counted.
int CountHosts(engine::Engine& engine) {
    int hosts = 0;
    for (auto* root : engine.Scenes().dontDestroyOnLoadScene().GetRootObjects()) {
        if (root->name() == RoutineHost::kHostName) ++hosts;
    }
    for (auto* root : engine.Scenes().activeScene().GetRootObjects()) {
        if (root->name() == RoutineHost::kHostName) ++hosts;
    }
    return hosts;
}

TEST_F(SceneLoaderTest, ARoutineThatEndsAtOnceLeavesNoHostAfterThatFrame) {
    BootInto("Main");
    int runs = 0;
    RoutineHost::StartRoutine(EndsAtOnce(&runs));
    EXPECT_EQ(runs, 1);
    // The host may remain for the rest of the frame in which its routine ended; it has to be gone
    // after the step.
    engine.Step();
    EXPECT_EQ(CountHosts(engine), 0);
}

TEST_F(SceneLoaderTest, AHostedRoutineOutlivesSceneLoadsAndItsHostGoesWhenItEnds) {
    BootInto("Main");
    int runs = 0;
    engine::RoutineHandle handle = RoutineHost::StartRoutine(WaitsFrames(&runs, 5));
    EXPECT_TRUE(handle.IsRunning());
    SceneLoadHelper::LoadGamblingScene();
    // The switch is over after three frames while the routine waits five, so the fourth frame
    // shows it still pending in the new scene. Two more complete the wait and remove the host.
    engine.StepFrames(4);
    EXPECT_EQ(Active(), "TimeMachine");
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(CountHosts(engine), 1);
    engine.StepFrames(2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(CountHosts(engine), 0);
}

TEST_F(SceneLoaderTest, AFailingHostedRoutineIsLoggedAndItsHostGoes) {
    BootInto("Main");
    io::LogCapture log;
    RoutineHost::StartRoutine(Fails());
    // The exception must not escape from the step: it ends up in the log, and the host is removed
    // just as after a normal end.
    engine.StepFrames(2);
    EXPECT_TRUE(log.Contains("picture download broke"));
    EXPECT_EQ(CountHosts(engine), 0);
}

}  // namespace
}  // namespace delve
