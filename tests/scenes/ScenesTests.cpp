// The six scenes are registered by name and each can be loaded.
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace delve::scenes {
namespace {

TEST(ScenesTest, AllSixScenesAreRegisteredAndLoad) {
    engine::Engine engine;
    RegisterAll(engine.Scenes());
    for (const char* name : {kInitialize, kMain, kTimeMachine, kAR, kLevelEditor, kEmpty}) {
        ASSERT_TRUE(engine.Scenes().IsRegistered(name)) << name;
        engine.Scenes().LoadScene(name);
        engine.Step();
        EXPECT_EQ(engine.Scenes().activeSceneName(), name);
    }
    EXPECT_FALSE(engine.Scenes().IsRegistered("Menu"));
}

}  // namespace
}  // namespace delve::scenes
