// Trigger components queue their event at their moment; loaders instantiate sound objects.
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "sound/AudioAssetLoader.h"
#include "sound/events/AudioEventRouter.h"
#include "sound/events/AudioEventTrigger.h"
#include "sound/events/AudioEventTriggerOnCreated.h"
#include "sound/events/AudioEventTriggerOnDestruction.h"
#include "sound/events/AudioEventTriggerOnDisabled.h"
#include "sound/events/AudioEventTriggerOnEnabled.h"
#include "sound/events/AudioEventTriggerOnFirstFrame.h"
#include "tests/sound/SoundTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;

// Records every event of one name with its parent object.
class Recorder : public IEventListener {
public:
    // Registers itself on construction, so tests build it before they wake the trigger whose event
    // it should see.
    explicit Recorder(const std::string& name) { AudioController::RegisterListener(this, name); }
    bool HandleEvent(const IEvent& e) override {
        actions.push_back(e.GetAudioEventAction());
        parents.push_back(e.GetParentObject());
        values.push_back(e.GetAudioFloatParameter());
        return true;
    }
    std::string_view ListenerTypeName() const override { return "Recorder"; }
    // The three vectors grow together: index i in each describes the i-th event received. The
    // parent pointers are only compared, never followed, so they may outlast their objects.
    std::vector<AUDIOEVENTACTION> actions;
    std::vector<GameObject*> parents;
    std::vector<float> values;
};

class TriggerTest : public testing::SoundTest {
protected:
    // Handles the queue without running a frame. That lets a test look at events from waking an
    // object before its first frame has happened.
    void Flush() { AudioController::ProcessAudioEventQueue(); }
};

// The counts are running totals, not events per step: 1, 1, 1, 2, 2 means one event at creation
// and one more at the enable.
struct MomentCase {
    AUDIOEVENTTRIGGER moment;
    // Events seen after: making the object, its first frame, a disable, an enable, destroying it.
    std::vector<int> counts;
};

// TriggerTest already derives from the gtest base, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TriggerMomentTest : public TriggerTest, public ::testing::WithParamInterface<MomentCase> {};

TEST_P(TriggerMomentTest, FiresAtItsMomentOnly) {
    // Needed for the OnDisabled and OnDestruction rows: without a controller, teardown triggers
    // stay silent.
    MakeController();
    Recorder recorder("T");
    // Built inactive so that name and moment are set before Wake lets the component's callbacks
    // run.
    GameObject& o = Inactive("Trigger");
    auto& trigger = o.AddComponent<AudioEventTrigger>();
    trigger.m_audioEventName = "T";
    trigger.m_audioEventTrigger = GetParam().moment;
    std::vector<int> counts;
    auto seen = [&] {
        Flush();
        counts.push_back(static_cast<int>(recorder.actions.size()));
    };
    Wake(o);
    // Taken before any frame has run. This is what separates OnCreated, already at 1 here, from
    // OnFirstFrame, still at 0.
    seen();
    Step();
    seen();
    o.SetActive(false);
    seen();
    o.SetActive(true);
    seen();
    // The object is active at this point, so destroying it also disables it first. OnDisabled
    // therefore rises from 1 to 2 here, while OnDestruction gets its only event.
    engine::Object::DestroyImmediate(o);
    seen();
    EXPECT_EQ(counts, GetParam().counts);
}

// Waking an object both creates and enables it, so those two rows start at 1. The later enable
// adds to OnEnabled only: creation and first frame happen once per object.
INSTANTIATE_TEST_SUITE_P(
    Moments, TriggerMomentTest,
    ::testing::Values(MomentCase{AUDIOEVENTTRIGGER::OnCreated, {1, 1, 1, 1, 1}},
                      MomentCase{AUDIOEVENTTRIGGER::OnFirstFrame, {0, 1, 1, 1, 1}},
                      MomentCase{AUDIOEVENTTRIGGER::OnEnabled, {1, 1, 1, 2, 2}},
                      MomentCase{AUDIOEVENTTRIGGER::OnDisabled, {0, 0, 1, 1, 2}},
                      MomentCase{AUDIOEVENTTRIGGER::OnDestruction, {0, 0, 0, 0, 1}}));

TEST_F(TriggerTest, TheEventCarriesTheTriggersObjectUnlessItIgnoresIt) {
    Recorder recorder("T");
    GameObject& a = Inactive("A");
    auto& ta = a.AddComponent<AudioEventTriggerOnEnabled>();
    ta.m_audioEventName = "T";
    ta.m_audioEventAction = AUDIOEVENTACTION::Stop;
    GameObject& b = Inactive("B");
    auto& tb = b.AddComponent<AudioEventTriggerOnEnabled>();
    tb.m_audioEventName = "T";
    tb.m_ignoreObject = true;
    Wake(a);
    Wake(b);
    Flush();
    // The order follows the wake order, a before b. b's event arrives without a parent because of
    // m_ignoreObject, and b's action is the default, Play.
    EXPECT_EQ(recorder.parents, (std::vector<GameObject*>{&a, nullptr}));
    EXPECT_EQ(recorder.actions,
              (std::vector<AUDIOEVENTACTION>{AUDIOEVENTACTION::Stop, AUDIOEVENTACTION::Play}));
    EXPECT_EQ(recorder.values, (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(ta.m_parentObject.Get(), &a);
    EXPECT_FALSE(tb.m_parentObject);
}

TEST_F(TriggerTest, TheFixedMomentVariantsFire) {
    MakeController();
    Recorder recorder("T");
    GameObject& o = Inactive("O");
    o.AddComponent<AudioEventTriggerOnCreated>().m_audioEventName = "T";
    o.AddComponent<AudioEventTriggerOnFirstFrame>().m_audioEventName = "T";
    o.AddComponent<AudioEventTriggerOnEnabled>().m_audioEventName = "T";
    o.AddComponent<AudioEventTriggerOnDisabled>().m_audioEventName = "T";
    o.AddComponent<AudioEventTriggerOnDestruction>().m_audioEventName = "T";
    Wake(o);
    // The frame handles the queue as well, so no Flush is needed before counting.
    Step();  // created, enabled, first frame
    EXPECT_EQ(recorder.actions.size(), 3u);
    // No frame follows, so the two teardown events wait in the queue until Flush.
    engine::Object::DestroyImmediate(o);  // disabled, destroyed
    Flush();
    EXPECT_EQ(recorder.actions.size(), 5u);
}

TEST_F(TriggerTest, TeardownTriggersNeedAController) {
    // MakeController is deliberately not called here. The recorder is registered all the same, so
    // an event that was queued would reach it in Flush.
    Recorder recorder("T");
    GameObject& o = Inactive("O");
    o.AddComponent<AudioEventTriggerOnDisabled>().m_audioEventName = "T";
    Wake(o);
    o.SetActive(false);
    Flush();
    EXPECT_TRUE(recorder.actions.empty());
}

TEST_F(TriggerTest, TeardownTriggersAreSilentOnceTheAppQuits) {
    MakeController();
    Recorder recorder("T");
    GameObject& o = Inactive("O");
    auto& disabled = o.AddComponent<AudioEventTriggerOnDisabled>();
    disabled.m_audioEventName = "T";
    // Both classes are covered, the one with a fixed moment and the one with a selectable moment,
    // since each keeps its own quitting flag.
    auto& any = o.AddComponent<AudioEventTrigger>();
    any.m_audioEventName = "T";
    any.m_audioEventTrigger = AUDIOEVENTTRIGGER::OnDestruction;
    Wake(o);
    // The quit listeners run; the process goes on in this test program, so only the flags count.
    app::Application::Instance().Quit();
    EXPECT_TRUE(disabled.m_applicationQuitting);
    EXPECT_TRUE(any.m_applicationQuitting);
    // This would fire both triggers, one for the disable and one for the destruction; the flags
    // hold them back.
    engine::Object::DestroyImmediate(o);
    Flush();
    EXPECT_TRUE(recorder.actions.empty());
}

class LoaderTest : public testing::SoundTest {
protected:
    LoaderTest() {
        // The builder fills the root object of a new copy; tests ask for it by this path.
        engine.Resources().RegisterTemplate("Sounds/Bell", [](GameObject& root) {
            root.AddComponent<AudioComponent>().m_audioClip = Clip("bell");
        });
    }
    // Everything is set before Wake, because a loader with m_loadWhenEnabled loads as soon as it
    // is enabled. The position is away from the origin so that a copy which takes it over can be
    // told from one left at zero.
    AudioAssetLoader& Loader(const std::string& asset, bool whenEnabled, GameObject* parent) {
        GameObject& o = Inactive("Loader", parent);
        o.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        auto& loader = o.AddComponent<AudioAssetLoader>();
        loader.m_resourcesAsset = asset;
        loader.m_loadWhenEnabled = whenEnabled;
        Wake(o);
        return loader;
    }
};

TEST_F(LoaderTest, LoadsItsTemplateOnceAsAChildWithItsOwnLocalPose) {
    GameObject& top = GameObject::Create("Top");
    AudioAssetLoader& loader = Loader("Sounds/Bell", true, &top);
    ASSERT_TRUE(loader.m_loaded);
    ASSERT_EQ(loader.m_loadedAssets.size(), 1u);
    GameObject& copy = *loader.m_loadedAssets[0];
    EXPECT_EQ(copy.parent(), &loader.gameObject());
    EXPECT_EQ(copy.transform().localPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    // A repeated call while m_loaded is set adds no second copy.
    loader.LoadAssets();
    EXPECT_EQ(loader.m_loadedAssets.size(), 1u);
    // Deeper in a tree it stays in its scene.
    EXPECT_NE(&top.scene(), &engine.Scenes().dontDestroyOnLoadScene());
}

TEST_F(LoaderTest, UnloadDestroysWhatItLoaded) {
    AudioAssetLoader& loader = Loader("Sounds/Bell", false, nullptr);
    EXPECT_FALSE(loader.m_loaded);
    loader.LoadAssets();
    // A Ref, unlike a plain reference, can still be tested after its object is gone.
    engine::Ref<GameObject> copy = loader.m_loadedAssets.at(0);
    loader.UnLoadAssets();
    EXPECT_FALSE(loader.m_loaded);
    EXPECT_TRUE(loader.m_loadedAssets.empty());
    // The loader forgets its assets at once, but the object itself is checked only after a frame
    // has completed its destruction.
    Step();
    EXPECT_FALSE(copy);
    // A top-level loader keeps its object across scene switches.
    EXPECT_EQ(&loader.gameObject().scene(), &engine.Scenes().dontDestroyOnLoadScene());
}

TEST_F(LoaderTest, AMissingTemplateIsReportedEachTimeAndLoadsNothing) {
    // Starts before the loader is made, because waking it already causes the first failed load.
    // The explicit LoadAssets causes the second: m_loaded stays false, so each call tries again.
    io::LogCapture capture;
    AudioAssetLoader& loader = Loader("Sounds/Nope", true, nullptr);
    loader.LoadAssets();
    EXPECT_FALSE(loader.m_loaded);
    const auto errors = capture.Messages(io::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(
        errors[0],
        "<color=red>[AUDIO] - </color>Failed to Instantiate, could not find Sounds/Nope - Check "
        "that naming is correct, and the asset is in a Resources folder");
}

TEST_F(LoaderTest, AListenerLoadsAndUnloadsItsLoaders) {
    MakeController();
    GameObject& o = Inactive("O");
    // Listener and loader share one object. Bank events reach the listener, which passes the
    // LoadAsset and UnLoadAsset actions on to the loader beside it.
    o.AddComponent<AudioEventListener>("Bank");
    auto& loader = o.AddComponent<AudioAssetLoader>();
    loader.m_resourcesAsset = "Sounds/Bell";
    Wake(o);
    Step();
    Queue("Bank", AUDIOEVENTACTION::LoadAsset);
    Step();
    EXPECT_TRUE(loader.m_loaded);
    Queue("Bank", AUDIOEVENTACTION::UnLoadAsset);
    Step();
    EXPECT_FALSE(loader.m_loaded);
}

}  // namespace
}  // namespace delve
