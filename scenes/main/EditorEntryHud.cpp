/*
 * Places the button that opens the level editor on the main display and ties its visibility to the
 * unlock.
 */
#include "scenes/main/EditorEntryHud.h"

#include "core/ui/bound/UIPropertySetActive.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "scenes/ui/Captions.h"
#include "world/editor/EditorSceneSwitch.h"

namespace delve::scenes {

void BuildEditorEntryHud(engine::GameObject& canvas) {
    // Below the counters, at the right edge.
    ui::RectTransform& rt = ui::RectTransform::Create("LevelEditorButton", &canvas);
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    // Measured from the top right corner, because anchors and pivot both lie there.
    rt.SetAnchoredPosition({-20, -130});
    rt.SetSizeDelta({240, 90});
    rt.gameObject().AddComponent<ui::Image>("UI/Buttons/LevelEditor");
    KeyCaption(rt.gameObject(), "Hud.LevelEditor", 32);
    // EnterEditor is passed as a plain function, so the button needs no switch object to exist.
    rt.gameObject().AddComponent<ui::Button>().onClick.AddListener(&EditorSceneSwitch::EnterEditor);
    // Bound by name, so the strings must follow any renaming in ARRunner.
    rt.gameObject().AddComponent<UIPropertySetActive>("ARRunner", "LevelEditorUnlocked");
}

}  // namespace delve::scenes
