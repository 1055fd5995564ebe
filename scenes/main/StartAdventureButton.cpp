/*
 * Builds the camp's button in two layers: an outer holder that stays active and carries the
 * UIStartAdventure component, and an inner button that is shown and hidden.
 */
#include "scenes/main/StartAdventureButton.h"

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "scenes/ui/Captions.h"
#include "screens/components/UIStartAdventure.h"

namespace delve::scenes {

void BuildStartAdventureButton(engine::GameObject& canvas) {
    ui::RectTransform& holder = ui::RectTransform::Create("StartAdventureHolder", &canvas);
    holder.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    holder.SetPivot({0.5f, 0.5f});
    // In the middle of the empty camp (the heads-up display's layout places it).
    holder.SetSizeDelta({460, 110});
    ui::RectTransform& button = ui::RectTransform::Create("StartAdventure", &holder.gameObject());
    button.StretchToParent();
    button.gameObject().AddComponent<ui::Image>("UI/Buttons/StartAdventure");
    KeyCaption(button.gameObject(), "Hud.StartAdventure", 44);
    button.gameObject().AddComponent<ui::Button>().onClick.AddListener(&UIStartAdventure::OnClick);
    // Hidden from the start, so the button does not flash up before the component has decided
    // whether it belongs on screen.
    button.gameObject().SetActive(false);
    // The component sits on the holder and is handed the button, so hiding the button does not
    // switch the component off too.
    holder.gameObject().AddComponent<UIStartAdventure>(button.gameObject());
}

}  // namespace delve::scenes
