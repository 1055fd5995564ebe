/*
 * Puts translated text on labels by giving them a LocalizedText component that holds the key and
 * its arguments.
 */
#include "scenes/ui/Captions.h"

#include "core/ui/texts/LocalizedText.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"

namespace delve::scenes {

void ShowKey(ui::Text& text, std::string key, std::vector<std::string> args) {
    // A text that already has the component gets its key and arguments replaced, so repeated calls
    // never stack two components on one text.
    if (auto* shown = text.GetComponent<LocalizedText>()) {
        shown->key = std::move(key);
        shown->args = std::move(args);
        return;
    }
    text.gameObject().AddComponent<LocalizedText>(std::move(key), std::move(args));
}

ui::Text& KeyCaption(engine::GameObject& button, std::string key, int size) {
    ui::RectTransform& label = ui::RectTransform::Create("Label", &button);
    label.StretchToParent();
    auto& caption = label.gameObject().AddComponent<ui::Text>();
    caption.SetFontSize(size);
    // The caption covers the whole button and must let presses through to it.
    caption.SetRaycastTarget(false);
    ShowKey(caption, std::move(key));
    return caption;
}

}  // namespace delve::scenes
