#pragma once
// The gear fixture with what screens need: the screen binding, the scene's loader (for routines
// of scene lifetime) and a canvas to hang panels under, plus templates that count how often they
// are made and remember the parameters they were made with.

#include <any>
#include <map>
#include <string>
#include <vector>

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "core/binding/PropertyContext.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Prefab.h"
#include "platform/engine/scene/Resources.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/economy/gear/GearTestSupport.h"

namespace delve::testing {

// Remembers the parameters of the instantiation that installed it.
class MadeWith final : public PropertyContext {
public:
    MadeWith() = default;
    MadeWith(const MadeWith& other) : PropertyContext(other) {}
    void Install(const PropertyParameters* parameters) override {
        if (parameters != nullptr) made = *parameters;
    }
    PropertyParameters made;
};

class ScreenTest : public GearTest {
protected:
    ScreenTest() {
        // In a scene after the start-up, as the screens are.
        engine.Scenes().Register("Initialize", [](engine::Scene&) {});
        engine.Scenes().LoadScene("Initialize");
        engine.Step();
        SingletonManager::ReleaseAll();
        EconomyHelpers::Construct();
        FundRunner::Construct();
        properties = &PropertyManager::Construct();
        properties->AddRootContext(PlayerData::Instance());
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
        canvas = &engine::GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
    }

    ~ScreenTest() override { SceneLoader::ResetProcessStateForTests(); }

    // A template registered under path that counts its instances and records its parameters.
    engine::Prefab Counted(const std::string& path) {
        engine.Resources().RegisterTemplate(path, [this, path](engine::GameObject& root) {
            ++built[path];
            ui::RectTransform::Of(root);
            root.AddComponent<MadeWith>();
        });
        return engine.Resources().GetTemplate(path);
    }
    // A panel under the canvas carrying a component of type T.
    template <class T, class... Args>
    T& Panel(const char* name, Args&&... args) {
        ui::RectTransform& rt = ui::RectTransform::Create(name, canvas);
        return rt.gameObject().AddComponent<T>(std::forward<Args>(args)...);
    }
    // The parameter of the nth child of an object.
    template <class V>
    static V ParameterOf(engine::GameObject& parent, int child, const char* key) {
        return parent.GetChild(child)->GetComponent<MadeWith>()->made.Get<V>(key).value();
    }

    PropertyManager* properties = nullptr;
    engine::GameObject* canvas = nullptr;
    std::map<std::string, int> built;
};

}  // namespace delve::testing
