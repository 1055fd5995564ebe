#include "scenes/main/PopupParts.h"

#include "core/ui/texts/UIPropertyBigDoubleText.h"
#include "core/ui/texts/UIPropertyText.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"

namespace delve::scenes {
namespace {

ui::RectTransform& TextLine(engine::GameObject& root, const char* name, const std::string& line,
                            float y) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &root);
    rt.SetSizeDelta({600, 100});
    rt.SetAnchoredPosition({0, y});
    auto& text = rt.gameObject().AddComponent<ui::Text>(line);
    text.SetFontSize(48);
    text.SetRaycastTarget(false);
    return rt;
}

}  // namespace

void PopupPanel(engine::GameObject& root, float width, float height) {
    ui::RectTransform::Of(root).SetSizeDelta({width, height});
    root.AddComponent<ui::Image>("UI/Popups/Panel");
}

void PopupLine(engine::GameObject& root, const char* name, const std::string& line, float y) {
    TextLine(root, name, line, y);
}

void PopupValue(engine::GameObject& root, const char* cls, const char* field, bool bigNumber,
                float y) {
    engine::GameObject& value = TextLine(root, "Value", std::string(), y).gameObject();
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
    engine::Ref<engine::GameObject> popup(&root);
    close.gameObject().AddComponent<ui::Button>().onClick.AddListener([popup] {
        if (popup) popup->SetActive(false);
    });
}

}  // namespace delve::scenes
