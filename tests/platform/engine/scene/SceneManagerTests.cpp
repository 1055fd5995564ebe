// Scene loads: at the end of the frame, in the background with progress, and what survives them.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"
#include "tests/platform/engine/Probe.h"

namespace delve::engine {
namespace {

using testing::Log;
using testing::Probe;

// Registers three small scenes and records their hooks. `log` is declared before `engine` so that
// it is destroyed after it, because the probes hold a pointer to it.
class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() : scenes(engine.Scenes()) {
        // Each scene holds one object named after it with a probe.
        for (const char* name : {"A", "B", "C"}) {
            scenes.Register(name, [this](Scene& scene) {
                // Takes the name from the scene passed in, so one builder serves all three
                // registrations. The child has no probe and adds nothing to the log.
                GameObject& o = GameObject::Create(scene.name());
                o.AddComponent<Probe>(&log, scene.name());
                o.AddChild("child");
            });
        }
    }
    Log Take() { return std::exchange(log, {}); }

    Log log;
    Engine engine;
    SceneManager& scenes;
};

TEST_F(SceneManagerTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
    scenes.LoadScene("A");
    // LoadScene only files the request. Until the frame ends, the active scene is still the
    // unnamed one the engine starts with.
    EXPECT_EQ(scenes.activeSceneName(), "");
    EXPECT_TRUE(scenes.isLoading());
    engine.Step();
    EXPECT_EQ(scenes.activeSceneName(), "A");
    EXPECT_FALSE(scenes.isLoading());
    EXPECT_EQ(Take(), (Log{"A.Awake", "A.OnEnable"}));
    engine.Step();
    // Awake and OnEnable belong to the frame of the switch, and Start waits for the next frame,
    // just ahead of the first Update.
    EXPECT_EQ(Take(), (Log{"A.Start", "A.Update", "A.LateUpdate"}));

    // Loaded from inside a frame: the old scene still runs that frame and goes at its end.
    auto& probe = *engine.FindObject("A")->GetComponent<Probe>();
    probe.onUpdate = [this](Probe& self) {
        scenes.LoadScene("B");
        self.onUpdate = nullptr;
    };
    engine.Step();
    // The request came from A.Update, yet A.LateUpdate still runs. The old scene is then disabled
    // and destroyed completely before anything of the new one wakes.
    EXPECT_EQ(Take(), (Log{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy", "B.Awake",
                           "B.OnEnable"}));
    EXPECT_EQ(engine.FindObject("A"), nullptr);
    ASSERT_NE(engine.FindObject("B/child"), nullptr);
}

TEST_F(SceneManagerTest, TheLastLoadOfAFrameWinsAndUnknownScenesChangeNothing) {
    io::LogCapture capture;
    scenes.LoadScene("A");
    scenes.LoadScene("B");
    scenes.LoadScene("Nowhere");
    EXPECT_TRUE(capture.Contains("\"Nowhere\" cannot be loaded"));
    engine.Step();
    EXPECT_EQ(scenes.activeSceneName(), "B");
    // No hook of A appears: a replaced request is dropped, not loaded and then unloaded. The
    // refused "Nowhere" leaves the pending load of B in place.
    EXPECT_EQ(Take(), (Log{"B.Awake", "B.OnEnable"}));
    EXPECT_FALSE(scenes.LoadSceneAsync("Nowhere").IsValid());
}

TEST_F(SceneManagerTest, ObjectsBelongToTheSceneActiveWhenMadeAndKeptOnesSurvive) {
    GameObject& before = GameObject::Create("before");
    // A Ref turns false once its object is destroyed, so it can be asked after the load, when the
    // plain reference `before` must no longer be used.
    const Ref<GameObject> beforeRef(before);
    EXPECT_EQ(before.scene().name(), "");
    scenes.LoadScene("A");
    engine.Step();
    EXPECT_FALSE(beforeRef);

    GameObject& kept = GameObject::Create("kept");
    Probe& keptProbe = kept.AddComponent<Probe>(&log, "kept");
    GameObject& keptChild = kept.AddChild("keptChild");
    GameObject& dropped = GameObject::Create("dropped");
    GameObject& nested = dropped.AddChild("nested");
    EXPECT_EQ(kept.scene().name(), "A");
    Object::DontDestroyOnLoad(keptProbe);  // a component stands for its object
    {
        io::LogCapture capture;
        Object::DontDestroyOnLoad(nested);  // not a top-level object: refused
        EXPECT_TRUE(capture.Contains("keeps top-level objects only"));
    }
    EXPECT_EQ(kept.scene().name(), SceneManager::kDontDestroyOnLoadName);
    // Keeping an object moves its whole subtree to the lasting scene, not just the object named.
    EXPECT_EQ(keptChild.scene().name(), SceneManager::kDontDestroyOnLoadName);
    const Ref<GameObject> keptRef(kept), droppedRef(dropped), nestedRef(nested);

    scenes.LoadScene("B");
    engine.Step();
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(keptChild.parent(), &kept);
    EXPECT_FALSE(droppedRef);
    // The refused call left `nested` in scene A, so it goes together with its parent.
    EXPECT_FALSE(nestedRef);
    // Kept objects still run, and a child made later joins its parent's scene.
    Take();
    engine.Step();
    // There is no kept.Start here because it ran in the frame that loaded B. Kept objects come
    // ahead of the active scene's in both update passes.
    EXPECT_EQ(Take(),
              (Log{"B.Start", "kept.Update", "B.Update", "kept.LateUpdate", "B.LateUpdate"}));
    // A child follows its parent's scene, while an object made without a parent goes to the active
    // one.
    EXPECT_EQ(kept.AddChild("late").scene().name(), SceneManager::kDontDestroyOnLoadName);
    EXPECT_EQ(GameObject::Create("new").scene().name(), "B");
}

TEST_F(SceneManagerTest, SceneLoadedListenersRunAfterTheNewScenesAwake) {
    std::vector<std::string> seen;
    const auto id = scenes.AddSceneLoadedListener([&](Scene& scene) {
        // The log is never emptied in this test, so its size is the number of hooks run so far: 2
        // means that A.Awake and A.OnEnable came before the listener.
        seen.push_back(scene.name() + " after " + std::to_string(log.size()) + " hooks");
    });
    scenes.LoadScene("A");
    engine.Step();
    // Removed before the second load, so B must add no entry to `seen`.
    scenes.RemoveSceneLoadedListener(id);
    scenes.LoadScene("B");
    engine.Step();
    EXPECT_EQ(seen, std::vector<std::string>{"A after 2 hooks"});
}

TEST_F(SceneManagerTest, BackgroundLoadsProgressOverFramesThenSwitch) {
    scenes.LoadScene("A");
    engine.Step();
    AsyncOperation op = scenes.LoadSceneAsync("B");
    int completions = 0;
    // When the callback runs, the switch has already happened, so it may rely on the new scene
    // being active.
    op.OnCompleted([&] {
        ++completions;
        EXPECT_EQ(scenes.activeSceneName(), "B");
    });
    std::vector<float> progress{op.progress()};
    std::vector<std::string> active;
    // The cap on the count ends the loop if the operation never finishes; the size check below
    // then fails instead of the test hanging.
    while (!op.isDone() && progress.size() < 10) {
        engine.Step();
        progress.push_back(op.progress());
        active.push_back(scenes.activeSceneName());
    }
    // One reading before the first frame and one after each of four frames: three loading steps of
    // 0.3 reach 0.9, and the switch itself makes up the rest.
    const std::vector<float> expected{0.0f, 0.3f, 0.6f, 0.9f, 1.0f};
    ASSERT_EQ(progress.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6);
    EXPECT_EQ(active, (std::vector<std::string>{"A", "A", "A", "B"}));
    EXPECT_EQ(completions, 1);
    op.OnCompleted([&] { ++completions; });  // already done: runs at once
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneManagerTest, ActivationCanBeHeldAndLoadsRunOneAtATime) {
    // With a single step, a load needs two frames: one to reach 0.9 and one to switch.
    scenes.SetAsyncLoadSteps(1);
    AsyncOperation first = scenes.LoadSceneAsync("A");
    AsyncOperation second = scenes.LoadSceneAsync("B");
    first.SetAllowSceneActivation(false);
    engine.StepFrames(5);
    // A held load stops at 0.9 however many frames pass, and the second stays at 0 because it may
    // not begin until the first has finished.
    EXPECT_FLOAT_EQ(first.progress(), 0.9f);
    EXPECT_FALSE(first.isDone());
    EXPECT_FLOAT_EQ(second.progress(), 0.0f);
    EXPECT_EQ(scenes.activeSceneName(), "");
    first.SetAllowSceneActivation(true);
    engine.Step();
    EXPECT_TRUE(first.isDone());
    EXPECT_EQ(scenes.activeSceneName(), "A");
    engine.StepFrames(2);
    EXPECT_TRUE(second.isDone());
    EXPECT_EQ(scenes.activeSceneName(), "B");
}

TEST_F(SceneManagerTest, ARoutineCanWaitForABackgroundLoad) {
    class Loader : public Behaviour {
    public:
        Routine LoadThen(std::vector<std::string>* out) {
            AsyncOperation op = SceneManager::Current().LoadSceneAsync("C");
            co_await op;
            out->push_back(SceneManager::Current().activeSceneName() + " at frame " +
                           std::to_string(Time::frameCount()));
        }
    };
    std::vector<std::string> out;
    GameObject& host = GameObject::Create("host");
    // Objects of the old scene are destroyed at the switch, so the host has to be kept for its
    // routine to get past the co_await.
    Object::DontDestroyOnLoad(host);
    Loader& loader = host.AddComponent<Loader>();
    loader.StartRoutine(loader.LoadThen(&out));
    // Three loading steps and the switch take four frames, the routine resumes in the fifth, and
    // the sixth is spare.
    engine.StepFrames(6);
    // Switched at the end of frame 4; the routine resumes in frame 5.
    EXPECT_EQ(out, std::vector<std::string>{"C at frame 5"});
}

TEST_F(SceneManagerTest, ALoadRequestedWhileASceneBuildsWaitsForTheNextFrame) {
    scenes.Register("Redirect", [this](Scene&) {
        // The hook can be set after AddComponent because Awake waits until the scene is built. It
        // then runs in the middle of the switch, which is when the new request arrives.
        GameObject::Create("redirector").AddComponent<Probe>(&log, "redirector").onAwake =
            [this](Probe&) { scenes.LoadScene("A"); };
    });
    scenes.LoadScene("Redirect");
    engine.Step();
    // The request must neither interrupt the running switch nor be lost: Redirect becomes active
    // first, and A follows one frame later.
    EXPECT_EQ(scenes.activeSceneName(), "Redirect");
    engine.Step();
    EXPECT_EQ(scenes.activeSceneName(), "A");
}

TEST_F(SceneManagerTest, ASceneBuilderWakesItsObjectsOnlyOnceTheWholeSceneIsBuilt) {
    std::vector<std::string> seenInAwake;
    scenes.Register("Built", [&](Scene&) {
        GameObject& first = GameObject::Create("first");
        first.AddComponent<Probe>(&log, "first").onAwake = [&](Probe&) {
            // The later object and the field set after AddComponent are already there.
            const GameObject* second = engine.FindObject("second");
            seenInAwake.push_back(second ? second->tag() : "missing");
        };
        GameObject& second = GameObject::Create("second");
        // Set after the first object got its probe. Had that probe woken inside AddComponent, it
        // would have recorded "missing" instead of "Player".
        second.SetTag("Player");
        second.AddComponent<Probe>(&log, "second");
    });
    scenes.LoadScene("Built");
    engine.Step();
    EXPECT_EQ(seenInAwake, std::vector<std::string>{"Player"});
    EXPECT_EQ(Take(), (Log{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));
}

}  // namespace
}  // namespace delve::engine
