#include "tests/app/ScreenTour.h"

#include <algorithm>
#include <vector>

#include "core/helpers/SceneObjectExtensions.h"
#include "core/registries/UIPopupManager.h"
#include "economy/heroes/HeroStateFactory.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"

namespace delve::testing {
namespace {

using engine::GameObject;

bool HoldsGraphic(const GameObject& object) {
    return !object.GetComponentsInChildren<ui::Graphic>(true).empty();
}

// An object by its path from a top-level object, shown or not.
GameObject* FindAny(engine::Engine& engine, const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string top = path.substr(0, slash);
    for (GameObject* root : engine.LoadedRoots()) {
        if (root->name() != top) continue;
        if (slash == std::string::npos) return root;
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The screen canvases' tops among the loaded scenes' objects.
std::vector<GameObject*> Canvases(engine::Engine& engine) {
    std::vector<GameObject*> out;
    for (GameObject* root : engine.LoadedRoots()) {
        const auto* canvas = root->GetComponent<ui::Canvas>();
        if (canvas != nullptr && canvas->renderMode() != ui::Canvas::RenderMode::WorldSpace)
            out.push_back(root);
    }
    return out;
}

// The hidden panels under a canvas: inactive children and grandchildren that hold a graphic
// and are not a layout group's rows.
std::vector<engine::Ref<GameObject>> HiddenPanels(GameObject& canvas) {
    std::vector<engine::Ref<GameObject>> panels;
    const auto consider = [&](GameObject& object) {
        const GameObject* parent = object.parent();
        if (object.activeSelf() || !HoldsGraphic(object)) return;
        if (parent != nullptr && parent->GetComponent<ui::LayoutGroup>() != nullptr) return;
        panels.emplace_back(object);
    };
    for (GameObject* child : canvas.Children()) {
        consider(*child);
        for (GameObject* grandchild : child->Children()) consider(*grandchild);
    }
    return panels;
}

// Panels the game never shows at once, by scene: alternatives that stand in one place (the two
// counts of the editor's blocks), of which showing one hides the others, and the phases of a
// scene that its own rules switch (the camera editor's placement and its building), each looked
// at in its phase (see kOnward) and never forced into another.
struct ApartGroup {
    const char* scene;
    std::vector<const char*> paths;
    bool phases = false;
};
const std::vector<ApartGroup>& ApartGroups() {
    static const std::vector<ApartGroup> groups = {
        {"AR", {"Canvas/IntroUI", "Canvas/EditorUI"}, true},
        {"AR", {"Canvas/EditorUI/StateMinBlocks", "Canvas/EditorUI/StateMaxBlocks"}},
        {"LevelEditor", {"Canvas/EditorUI/StateMinBlocks", "Canvas/EditorUI/StateMaxBlocks"}},
    };
    return groups;
}

// The objects never shown with `panel` or with what holds it; `phases` picks the groups of
// phases or those of alternatives.
std::vector<GameObject*> Apart(const std::string& scene, const GameObject& panel, bool phases) {
    std::vector<GameObject*> out;
    engine::Engine& engine = engine::Engine::Current();
    for (const ApartGroup& group : ApartGroups()) {
        // The scene, or a later phase of it ("AR after ...").
        const std::string name = group.scene;
        if (scene.compare(0, name.size(), name) != 0 ||
            (scene.size() > name.size() && scene[name.size()] != ' ') || group.phases != phases) {
            continue;
        }
        for (const char* path : group.paths) {
            const GameObject* member = FindAny(engine, path);
            if (member == nullptr) continue;
            const bool holds = panel.IsChildOf(*member);
            if (!holds) continue;
            for (const char* other : group.paths) {
                GameObject* object = FindAny(engine, other);
                if (object != nullptr && object != member) out.push_back(object);
            }
        }
    }
    return out;
}

// The buttons that take a scene to its next phase, pressed in turn once the phase before has
// been looked at (the camera editor's placement, then its building).
struct Onward {
    const char* scene;
    const char* button;
};
constexpr Onward kOnward[] = {{"AR", "Canvas/IntroUI/Begin"}};

}  // namespace

ScreenTour::ScreenTour() {
    Economies::Instance().LoadConfigs(
        ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
    NewGame::Fill(PlayerData::Instance(), 0);
}

ScreenTour::~ScreenTour() {
    NewGame::Fill(PlayerData::Instance(), 0);
}

void ScreenTour::WellUnderWay() {
    PlayerData& data = PlayerData::Instance();
    data.Coins.Value(BigDouble(4.77e12));
    data.Gems.Value(12345);
    data.Keys.Value(99);
    data.MainChunk.Value(109);
    data.LifetimeChunk.Value(109);
    for (auto& cell : data.BlocksCollected) cell.Value(123456);
    for (int hero = 0; hero < 14; ++hero) {
        HeroState& state = HeroStateFactory::GetOrCreateHeroState(hero);
        state.Level.Value(88 - hero * 5);
        state.LifetimeLevel.Value(188 - hero * 5);
    }
}

void ScreenTour::EnterScene(const char* scene) {
    if (Active().empty() || Active() == "Initialize") {
        StartIn("Initialize");
        ASSERT_TRUE(FinishStartUp());
    }
    // As the game's own switches go: through "Empty", releasing what the scene left behind.
    const std::string target = scene;
    if (target == "Main") {
        if (Active() != "Main") SceneLoadHelper::LoadMainScene();
    } else if (target == "TimeMachine") {
        SceneLoadHelper::LoadGamblingScene();
    } else if (target == "LevelEditor") {
        SceneLoadHelper::LoadSimpleEditorScene();
    } else if (target == "AR") {
        SceneLoadHelper::LoadARScene();
    }
    // Past the switch and the scene's own start (the pod shows its capsules after 3 s).
    engine.StepFrames(240);
    ASSERT_EQ(Active(), scene);
}

void ScreenTour::Visit(const std::function<void(const std::string& where)>& look) {
    for (const char* scene : kScenes) {
        EnterScene(scene);
        if (::testing::Test::HasFatalFailure()) return;
        look(scene);
        VisitPanels(scene, look);
        for (const Onward& onward : kOnward) {
            if (std::string(onward.scene) != scene) continue;
            GameObject* object = engine.FindObject(onward.button);
            auto* button = object != nullptr ? object->GetComponent<ui::Button>() : nullptr;
            ASSERT_NE(button, nullptr) << onward.button;
            ASSERT_TRUE(button->Press()) << onward.button;
            engine.StepFrames(10);
            const std::string phase = std::string(scene) + " after " + onward.button;
            look(phase);
            VisitPanels(phase, look);
        }
    }
}

void ScreenTour::VisitPanels(const std::string& scene,
                             const std::function<void(const std::string&)>& look) {
    // Hidden elements shown in their place, one at a time.
    for (GameObject* canvas : Canvases(engine)) {
        for (const engine::Ref<GameObject>& ref : HiddenPanels(*canvas)) {
            GameObject* panel = ref.Get();
            if (panel == nullptr) continue;
            // A part of another phase of the scene waits for that phase.
            const std::vector<GameObject*> phases = Apart(scene, *panel, true);
            if (std::any_of(phases.begin(), phases.end(),
                            [](const GameObject* other) { return other->activeSelf(); })) {
                continue;
            }
            std::vector<GameObject*> shown;
            GameObject* parent = panel->parent();
            if (parent != nullptr && !parent->activeSelf()) {
                parent->SetActive(true);
                shown.push_back(parent);
            }
            panel->SetActive(true);
            shown.push_back(panel);
            engine.Step();
            // What the game never shows with it gives way (after the frame: a scene's phase may
            // show its own part in every frame).
            std::vector<GameObject*> hidden;
            for (GameObject* other : Apart(scene, *panel, false)) {
                if (!other->activeSelf()) continue;
                other->SetActive(false);
                hidden.push_back(other);
            }
            look(scene + ": " + SceneObjectExtensions::GetPath(*panel));
            for (GameObject* sibling : hidden) sibling->SetActive(true);
            for (auto it = shown.rbegin(); it != shown.rend(); ++it) (*it)->SetActive(false);
            engine.Step();
        }
    }
    // Every popup holder's popup.
    for (UIPopupManager* holder : engine.FindObjectsOfType<UIPopupManager>(true)) {
        if (!holder->m_popupTemplate.valid()) continue;
        const bool active = holder->gameObject().activeSelf();
        holder->gameObject().SetActive(true);
        holder->ShowInfo();
        engine.StepFrames(2);
        look(scene + ": popup " + SceneObjectExtensions::GetPath(holder->gameObject()));
        holder->HideInfo();
        holder->gameObject().SetActive(active);
        engine.Step();
    }
    // Every interface template over the screen.
    const std::vector<GameObject*> canvases = Canvases(engine);
    if (canvases.empty()) return;
    GameObject* screens = canvases.front()->Find("Screens");
    GameObject* parent = screens != nullptr ? screens : canvases.front();
    for (const std::string& path : engine.Resources().TemplatePaths()) {
        if (path.rfind("UI/", 0) != 0 || path.rfind("UI/Texts/", 0) == 0) continue;
        // Looked at once, over the first scene that registers it.
        if (!m_templatesSeen.insert(path).second) continue;
        GameObject* shown = engine.Resources().Instantiate(path, parent);
        if (shown == nullptr) continue;
        engine.StepFrames(2);
        look(scene + ": template " + path);
        engine::Object::DestroyImmediate(*shown);
        engine.Step();
    }
}

}  // namespace delve::testing
