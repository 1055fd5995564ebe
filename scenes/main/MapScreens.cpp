/*
 * Fills the map anchors held by the binding registry with their interface objects and handles the
 * map panel's single button. The build step looks up each anchor and passes it to a helper that
 * adds images, texts and timers to the existing object. Chunk numbers are not written here: bound
 * text components take them from the world runner's main chunk. When the button is clicked,
 * control comes back through the close handler, which looks up the runners at that moment, so the
 * build itself needs none of them.
 */
#include "scenes/main/MapScreens.h"

#include "core/registries/BindingManager.h"
#include "core/ui/components/DisableAfter.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "world/chunks/ChunkRunner.h"
#include "world/progress/WorldRunner.h"

namespace delve::scenes {

namespace {

using engine::GameObject;

// Creates a child of the parent at x 0 and returns its text, so the caller can bind a value to it
// or shift it sideways. Raycasts are off so that a label lying over a button doesn't take its
// clicks.
ui::Text& Line(GameObject& parent, const char* name, const char* text, float y, int size,
               float width = 900.0f) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetSizeDelta({width, 90});
    rt.SetAnchoredPosition({0, y});
    auto& line = rt.gameObject().AddComponent<ui::Text>(text);
    line.SetFontSize(size);
    line.SetRaycastTarget(false);
    return line;
}

void MapPanel(GameObject& panel) {
    ui::RectTransform::Of(panel).StretchToParent();
    panel.AddComponent<ui::Image>("UI/Map/Panel")
        .SetColor(engine::Color(0.1f, 0.16f, 0.22f, 0.96f));
    Line(panel, "Title", "World map", 220, 64);
    Line(panel, "ChunkLabel", "Chunk", 110, 40);
    ui::Text& chunk = Line(panel, "Chunk", "", 40, 56);
    chunk.gameObject().AddComponent<UIPropertyIntText>("WorldRunner", "MainChunk");
    ui::RectTransform& close = ui::RectTransform::Create("CloseMap", &panel);
    close.SetSizeDelta({320, 100});
    close.SetAnchoredPosition({0, -160});
    close.gameObject()
        .AddComponent<ui::Image>("UI/Buttons/CloseMap")
        .SetColor(engine::Color(0.18f, 0.49f, 0.196f, 1.0f));
    Line(close.gameObject(), "Label", "Travel", 0, 44, 300);
    close.gameObject().AddComponent<ui::Button>().onClick.AddListener(&CloseMapPanel);
}

// A full-screen veil (none at alpha 0) that hides itself.
void Transition(GameObject& object, float alpha) {
    ui::RectTransform::Of(object).StretchToParent();
    // The timer below is added either way; with alpha 0 the object is just a timed, invisible one.
    if (alpha > 0.0f) {
        auto& veil = object.AddComponent<ui::Image>("UI/Map/Transition");
        veil.SetColor(engine::Color(0.02f, 0.02f, 0.04f, alpha));
        veil.SetRaycastTarget(false);
    }
    object.AddComponent<DisableAfter>(kTransitionSeconds);
}

void ChunkNotice(GameObject& notice) {
    ui::RectTransform& rt = ui::RectTransform::Of(notice);
    // Both anchors are the same point, so the size delta is the strip's real size and doesn't grow
    // with the parent.
    rt.SetAnchors({0.5f, 0.75f}, {0.5f, 0.75f});
    rt.SetSizeDelta({520, 90});
    auto& back = notice.AddComponent<ui::Image>("UI/Hud/Notice");
    back.SetColor(engine::Color(0.07f, 0.08f, 0.12f, 0.8f));
    back.SetRaycastTarget(false);
    // The helper places lines at x 0, so both are moved here. Offsets -90 and 110 lie 200 apart,
    // equal to each text's width, so label and number meet without overlapping.
    ui::RectTransform::Of(Line(notice, "Label", "Chunk", 0, 40, 200).gameObject())
        .SetAnchoredPosition({-90, 0});
    ui::Text& chunk = Line(notice, "Chunk", "", 0, 44, 200);
    ui::RectTransform::Of(chunk.gameObject()).SetAnchoredPosition({110, 0});
    chunk.gameObject().AddComponent<UIPropertyIntText>("WorldRunner", "MainChunk");
    notice.AddComponent<DisableAfter>(kChunkNoticeSeconds);
}

}  // namespace

// While the map sequence runs, the world runner does the closing and the panel is not touched
// here. Otherwise, also when there is no world runner, the panel is hidden directly and the
// adventure started.
void CloseMapPanel() {
    WorldRunner* world = WorldRunner::Instance();
    if (world != nullptr && world->MapSequence.Value()) {
        world->CloseMap();
        return;
    }
    // The intro of a first start: off to the first chunk. The tutorial goes on by its own
    // panel, whose welcome the player acknowledges there.
    if (const BindingManager* registry = BindingManager::Instance()) {
        if (GameObject* panel = registry->MapPanel.Get()) panel->SetActive(false);
    }
    if (ChunkRunner* chunks = ChunkRunner::Instance()) chunks->StartAdventure();
}

// Call once per registry: a second call would add the children and components again. An empty
// anchor skips only its own screen.
void BuildMapScreens(BindingManager& r) {
    if (GameObject* panel = r.MapPanel.Get()) MapPanel(*panel);
    if (GameObject* entry = r.MapEntryTransition.Get()) Transition(*entry, 0.0f);
    if (GameObject* exit = r.MapExitTransition.Get()) Transition(*exit, 0.0f);
    if (GameObject* location = r.LocationTransition.Get()) Transition(*location, 0.6f);
    if (GameObject* notice = r.ChunkProgressNotification.Get()) ChunkNotice(*notice);
    // Biome intros are put here as they come; each hides itself.
    if (GameObject* intros = r.LocationIntroParent.Get()) intros->SetActive(true);
}

}  // namespace delve::scenes
