// The sound registry binds to the scene object "Audio".
#include "sound/AudioBindingManager.h"

#include <gtest/gtest.h>

#include "tests/sound/SoundTestSupport.h"

namespace delve {
namespace {

// Builds small scenes, calls Construct and checks what Instance returns: the registry on the
// object named Audio, or null when there is none. The binding is static and is not tied to one
// test, so the destructor releases it while the engine member still exists.
class BindingTest : public testing::SoundTest {
protected:
    ~BindingTest() override { AudioBindingManager::Release(); }
};

TEST_F(BindingTest, ConstructBindsTheRegistryOfTheAudioObject) {
    // This registry is made first under another name, so a lookup by component type alone would
    // bind the wrong one.
    engine::GameObject::Create("Other").AddComponent<AudioBindingManager>();
    auto& registry = engine::GameObject::Create("Audio").AddComponent<AudioBindingManager>();
    AudioBindingManager::Construct();
    EXPECT_EQ(AudioBindingManager::Instance(), &registry);
    AudioBindingManager::Release();
    EXPECT_EQ(AudioBindingManager::Instance(), nullptr);
}

TEST_F(BindingTest, WithoutTheObjectOrItsRegistryNothingIsBound) {
    AudioBindingManager::Construct();
    EXPECT_EQ(AudioBindingManager::Instance(), nullptr);
    engine::GameObject::Create("Audio");
    AudioBindingManager::Construct();
    EXPECT_EQ(AudioBindingManager::Instance(), nullptr);
}

TEST_F(BindingTest, ADestroyedRegistryReadsAsNone) {
    engine::GameObject& audio = engine::GameObject::Create("Audio");
    audio.AddComponent<AudioBindingManager>();
    AudioBindingManager::Construct();
    engine::Object::DestroyImmediate(audio);
    EXPECT_EQ(AudioBindingManager::Instance(), nullptr);
}

}  // namespace
}  // namespace delve
