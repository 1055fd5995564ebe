// The six scenes are registered by name, each can be loaded, every scene but "Empty" holds one
// SceneLoader, and the scenes with ambient occlusion hold a frame-rate counter.
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/clock/FrameRateCounter.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneInstallerHooks.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneLoader.h"
#include "game/installers/SceneInstallers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneManager.h"

namespace delve::scenes {
namespace {

// Loads the registered scenes one after another in a single engine and checks after each load
// which loader and counter objects exist. Singletons, the scene loader's state, installer hooks
// and release steps are shared by the whole process, so the fixture clears them around the test.
class ScenesTest : public ::testing::Test {
protected:
    // Clearing before the test as well keeps out whatever earlier tests in the same process left
    // behind.
    ScenesTest() { Reset(); }
    ~ScenesTest() override { Reset(); }
    static void Reset() {
        SingletonManager::ReleaseAll();
        SceneLoader::ResetProcessStateForTests();
        SceneInstallerHooks::Clear();
        SceneLoadHelper::ClearReleaseSteps();
    }
};

TEST_F(ScenesTest, AllSixScenesAreRegisteredAndLoadEachWithItsLoader) {
    engine::Engine engine;
    SceneInstallers::RegisterScenes(engine.Scenes());
    for (const char* name : {kInitialize, kMain, kTimeMachine, kAR, kLevelEditor, kEmpty}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine.Scenes().IsRegistered(name));
        engine.Scenes().LoadScene(name);
        // The load is checked after a frame has run.
        engine.Step();
        EXPECT_EQ(engine.Scenes().activeSceneName(), name);
        const auto loaders = engine.FindObjectsOfType<SceneLoader>();
        // The conversion to std::string makes this compare the text and not two pointers.
        if (std::string(name) == kEmpty) {
            EXPECT_TRUE(loaders.empty());
            // The empty scene comes last, so the loader of the scene before it has to be gone by
            // now.
            EXPECT_EQ(SceneLoader::Instance(), nullptr);
        } else {
            ASSERT_EQ(loaders.size(), 1u);
            EXPECT_EQ(SceneLoader::Instance(), loaders.front());
        }
        const std::string scene = name;
        const bool counted = scene == kMain || scene == kAR || scene == kLevelEditor;
        EXPECT_EQ(engine.FindObjectsOfType<FrameRateCounter>().size(), counted ? 1u : 0u);
    }
    // Guards against a registry that answers yes to any name.
    EXPECT_FALSE(engine.Scenes().IsRegistered("Menu"));
}

}  // namespace
}  // namespace delve::scenes
