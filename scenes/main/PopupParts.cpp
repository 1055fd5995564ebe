/*
 * Assembles a simple popup piece by piece on a root object that the caller supplies. PopupPanel
 * has to come first, because the lines and values take their width from the size it sets. The
 * remaining parts only add children, so they can follow in whatever order the popup should stack
 * them.
 */
#include "scenes/main/PopupParts.h"

#include "core/ui/components/AndroidBackButton.h"
#include "core/ui/texts/UIPropertyBigDoubleText.h"
#include "core/ui/texts/UIPropertyText.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "scenes/ui/Captions.h"

namespace delve::scenes {
namespace {

// The width leaves 30 units free on either side of the panel: a root 760 wide gives a line of 700.
// A root that has not been sized yet would give a wrong width.
ui::Text& TextLine(engine::GameObject& root, const char* name, float y) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &root);
    rt.SetSizeDelta({ui::RectTransform::Of(root).sizeDelta().x - 60, 100});
    rt.SetAnchoredPosition({0, y});
    auto& text = rt.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(40);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

void PopupPanel(engine::GameObject& root, float width, float height) {
    ui::RectTransform::Of(root).SetSizeDelta({width, height});
    root.AddComponent<ui::Image>("UI/Popups/Panel");
}

void PopupLine(engine::GameObject& root, const char* name, const std::string& key, float y) {
    ShowKey(TextLine(root, name, y), key);
}

void PopupValue(engine::GameObject& root, const char* cls, const char* field, bool bigNumber,
                float y) {
    // Every value child is named "Value", so a popup with several of them cannot tell them apart
    // by name.
    engine::GameObject& value = TextLine(root, "Value", y).gameObject();
    if (bigNumber) {
        value.AddComponent<UIPropertyBigDoubleText>(cls, field);
    } else {
        value.AddComponent<UIPropertyText>(cls, field);
    }
}

void PopupClose(engine::GameObject& root, float y) {
    ui::RectTransform& close = ui::RectTransform::Create("Close", &root);
    close.SetSizeDelta({220, 80});
    close.SetAnchoredPosition({0, y});
    close.gameObject().AddComponent<ui::Image>("UI/Buttons/Close");
    KeyCaption(close.gameObject(), "Hud.Close", 32);
    engine::Ref<engine::GameObject> popup(&root);
    // Closing hides the popup and keeps the object, so its owner can show it again.
    close.gameObject().AddComponent<ui::Button>().onClick.AddListener([popup] {
        if (popup) popup->SetActive(false);
    });
    // The back key closes the popup as the button does.
    close.gameObject().AddComponent<AndroidBackButton>();
}

}  // namespace delve::scenes
