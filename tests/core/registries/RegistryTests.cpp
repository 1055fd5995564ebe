// Scene registries bound by name and released, the main registry's fly-to targets and sound
// references, and popup holders that make their popup once.
#include <gtest/gtest.h>

#include <string>

#include "core/binding/PropertyManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/registries/ARBindingManager.h"
#include "core/registries/BindingManager.h"
#include "core/registries/GamblingBindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "platform/engine/Engine.h"
#include "platform/io/Log.h"
#include "platform/ui/Text.h"
#include "sound/AudioBindingManager.h"
#include "sound/players/AudioComponent.h"
#include "sound/players/AudioGroupComponent.h"
#include "tests/core/binding/BindingFixture.h"

namespace delve {
namespace {

using engine::GameObject;

class RegistryTest : public testing::BindingTest {
protected:
    // The registries are held in static state that outlives a test, so they are released here,
    // before the base fixture is torn down.
    ~RegistryTest() override {
        BindingManager::Release();
        AudioBindingManager::Release();
        GamblingBindingManager::Release();
        ARBindingManager::Release();
    }
};

TEST_F(RegistryTest, RegistriesBindTheActiveObjectNamedBindingManager) {
    io::LogCapture capture;
    // With no object of that name in the scene, Construct leaves the instance null and logs one
    // warning; it does not create the registry.
    GamblingBindingManager::Construct();
    EXPECT_EQ(GamblingBindingManager::Instance(), nullptr);
    EXPECT_EQ(capture.Messages(io::LogLevel::Warning).size(), 1u);

    GameObject& hidden = GameObject::Create("BindingManager");
    hidden.AddComponent<ARBindingManager>();
    hidden.SetActive(false);
    ARBindingManager::Construct();
    EXPECT_EQ(ARBindingManager::Instance(), nullptr);  // only active objects count

    // The inactive object of the same name still exists, so the lookup has to pass over it to find
    // this one.
    GameObject& o = GameObject::Create("BindingManager");
    auto& gamble = o.AddComponent<GamblingBindingManager>();
    GamblingBindingManager::Construct();
    EXPECT_EQ(GamblingBindingManager::Instance(), &gamble);
    GamblingBindingManager::Release();
    EXPECT_EQ(GamblingBindingManager::Instance(), nullptr);
    GamblingBindingManager::Construct();
    // No Release is called this time: the instance has to notice by itself that its object was
    // destroyed.
    engine::Object::DestroyImmediate(o);
    EXPECT_EQ(GamblingBindingManager::Instance(), nullptr);  // gone with its object
}

TEST_F(RegistryTest, MainRegistryCopiesTheSoundReferences) {
    GameObject& audio = GameObject::Create("Audio");
    auto& sounds = audio.AddComponent<AudioBindingManager>();
    auto& music = audio.AddChild("Music").AddComponent<AudioGroupComponent>();
    auto& upgrade = audio.AddChild("UpgradeBought").AddComponent<AudioComponent>();
    // Filling the component's fields does not bind it. AudioBindingManager has no instance until
    // its own Construct runs further down.
    sounds.MusicVolume = &music;
    sounds.UpgradeBoughtSound = &upgrade;
    auto& registry = GameObject::Create("BindingManager").AddComponent<BindingManager>();

    io::LogCapture capture;
    BindingManager::Construct();  // before the sound registry: bound, without sounds
    EXPECT_EQ(BindingManager::Instance(), &registry);
    EXPECT_FALSE(registry.MusicVolume);
    EXPECT_EQ(capture.Messages(io::LogLevel::Error).size(), 1u);

    AudioBindingManager::Construct();
    // Constructing again while already bound must repeat the copy, since the first attempt found
    // no sound registry to copy from.
    BindingManager::Construct();
    EXPECT_EQ(registry.MusicVolume.Get(), &music);
    EXPECT_EQ(registry.UpgradeBoughtSound.Get(), &upgrade);
}

TEST_F(RegistryTest, SlerpTargetOutsideTheEnumerationIsNothing) {
    auto& registry = GameObject::Create("BindingManager").AddComponent<BindingManager>();
    // -1 and 14 probe just below and just above the valid values; both, like the distant 1000,
    // must give an empty target without failing.
    for (int v : {-1, 14, 1000}) EXPECT_EQ(registry.GetSlerpTarget(v).handle(), nullptr) << v;
}

class PopupTest : public testing::BindingTest {
protected:
    PopupTest() {
        manager->AddRootContext(shop);
        // The builder runs when a popup is made from the template, so `made` counts the popups
        // built. The label's bound text gives the test something that changes only once binding
        // has worked.
        engine.Resources().RegisterTemplate("UI/Popups/Info", [this](GameObject& root) {
            ++made;
            GameObject& label = root.AddChild("Offers");
            label.AddComponent<ui::Text>();
            label.AddComponent<UIPropertyIntText>("ShopTestRunner", "Offers");
        });
        GameObject& o = GameObject::Create("InfoHolder");
        // A child that is there before the first show, so that the tests can see the holder being
        // emptied.
        o.AddChild("Placeholder");
        holder = &o.AddComponent<UIPopupManager>();
        holder->m_popupTemplate = engine.Resources().GetTemplate("UI/Popups/Info");
    }
    int made = 0;
    UIPopupManager* holder = nullptr;
};

TEST_F(PopupTest, ShownTwiceItIsMadeOnceAndKeepsItsObjectBetweenShows) {
    holder->ShowInfo();
    GameObject* popup = holder->m_popup.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), &holder->gameObject());
    EXPECT_EQ(holder->gameObject().childCount(), 1);  // the placeholder was cleared
    // The bound text is read after a frame has run, which gives the binding time to write the
    // shop's value.
    engine.Step();
    EXPECT_EQ(popup->Find("Offers")->GetComponent<ui::Text>()->text(), "2");
    // Hiding deactivates the popup and keeps it, so the next show can reuse the same object. The
    // second of the two shows below finds it already visible and must not build another.
    holder->HideInfo();
    EXPECT_FALSE(popup->activeSelf());
    holder->ShowInfo();
    holder->ShowInfo();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(holder->m_popup.Get(), popup);
    EXPECT_TRUE(popup->activeSelf());
}

TEST_F(PopupTest, ADestroyedPopupIsMadeAgainAfterClearingTheHolder) {
    holder->ShowInfo();
    // Destroyed behind the holder's back: m_popup must then count as empty, or the next show would
    // try to reactivate a dead object.
    engine::Object::DestroyImmediate(*holder->m_popup);
    holder->gameObject().AddChild("Leftover");
    holder->HideInfo();  // nothing to hide
    holder->ShowInfo();
    EXPECT_EQ(made, 2);
    // "Leftover" is gone and the new popup is the sole child, so clearing happens on a rebuild as
    // well as on the first show.
    ASSERT_EQ(holder->gameObject().childCount(), 1);
    EXPECT_EQ(holder->gameObject().GetChild(0), holder->m_popup.Get());
}

}  // namespace
}  // namespace delve
