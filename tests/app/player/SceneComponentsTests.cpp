// The components of a kind kept between looks at the scene answer as a fresh walk would after
// every change that adds, removes, moves, hides or shows one of them.
#include "app/player/SceneComponents.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::app::player {
namespace {

using engine::GameObject;

class Marker final : public engine::Behaviour {};

class SceneComponentsTest : public ::testing::Test {
public:
    // A world of three holders, each with a marker and an inner one, and another top-level
    // object with a marker; whatever was there before goes.
    void Build() {
        for (GameObject* root : engine.LoadedRoots()) engine::Object::DestroyImmediate(*root);
        GameObject& world = GameObject::Create("World");
        for (const char* name : {"A", "B", "C"}) {
            GameObject& holder = world.AddChild(name);
            holder.AddComponent<Marker>();
            holder.AddChild("Inner").AddComponent<Marker>();
        }
        GameObject::Create("Other").AddComponent<Marker>();
    }

    // The kept components shown now, as the caller reads them.
    std::vector<Marker*> Shown() {
        std::vector<Marker*> shown;
        for (const engine::Ref<Marker>& marker : kept.All(engine)) {
            if (marker && marker->gameObject().activeInHierarchy()) shown.push_back(marker.Get());
        }
        return shown;
    }

    GameObject& Find(const char* path) { return *engine.FindObject(path); }

    engine::Engine engine;
    SceneComponents<Marker> kept;
};

TEST_F(SceneComponentsTest, TheKeptComponentsFollowEveryChangeOfTheScene) {
    struct Case {
        const char* change;
        std::function<void(SceneComponentsTest&)> make;
    };
    const Case cases[] = {
        {"a component added to an object",
         [](SceneComponentsTest& t) { t.Find("World/B").AddComponent<Marker>(); }},
        {"an object made with one",
         [](SceneComponentsTest& t) { t.Find("World/A").AddChild("New").AddComponent<Marker>(); }},
        {"a component destroyed",
         [](SceneComponentsTest& t) {
             engine::Object::DestroyImmediate(*t.Find("World/A").GetComponent<Marker>());
         }},
        {"an object destroyed",
         [](SceneComponentsTest& t) { engine::Object::DestroyImmediate(t.Find("World/B")); }},
        {"an object moved under another",
         [](SceneComponentsTest& t) { t.Find("World/A").SetParent(&t.Find("World/C")); }},
        {"an object moved among its siblings",
         [](SceneComponentsTest& t) { t.Find("World/C").SetSiblingIndex(0); }},
        {"a top-level object kept across loads (it now comes last)",
         [](SceneComponentsTest& t) { engine::Object::DontDestroyOnLoad(t.Find("World")); }},
        {"a top-level object made with one",
         [](SceneComponentsTest&) { GameObject::Create("New").AddComponent<Marker>(); }},
        {"a top-level object made before the others get one",
         [](SceneComponentsTest& t) {
             GameObject& bare = GameObject::Create("Bare");
             bare.SetSiblingIndex(0);
             ASSERT_EQ(t.Shown(), t.engine.FindObjectsOfType<Marker>());
             bare.AddChild("Inner").AddComponent<Marker>();
         }},
        {"a top-level object destroyed",
         [](SceneComponentsTest& t) { engine::Object::DestroyImmediate(t.Find("Other")); }},
        {"an object hidden", [](SceneComponentsTest& t) { t.Find("World/B").SetActive(false); }},
        {"a hidden object shown again",
         [](SceneComponentsTest& t) {
             GameObject& b = t.Find("World/B");
             b.SetActive(false);
             ASSERT_EQ(t.Shown(), t.engine.FindObjectsOfType<Marker>());
             b.SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        // Each change is made to a scene seen once before it.
        Build();
        ASSERT_EQ(Shown(), engine.FindObjectsOfType<Marker>()) << c.change;
        c.make(*this);
        EXPECT_EQ(Shown(), engine.FindObjectsOfType<Marker>()) << c.change;
    }
}

}  // namespace
}  // namespace delve::app::player
