/*
 * Fills the text widget on its own object from the localisation service at start, unless
 * DrivenFromCode is set.
 */
#include "core/localisation/LocalizedText.h"

#include "core/localisation/LocalizationService.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace delve {

void LocalizedText::Start() {
    if (!DrivenFromCode) SetText(key, args);
}

void LocalizedText::SetText(std::string_view textKey, const std::vector<std::string>& textArgs) {
    ui::Text* widget = gameObject().GetComponent<ui::Text>();
    if (widget == nullptr) return;
    // A missing key or failed format empties the widget instead of leaving its earlier text.
    widget->SetText(LocalizationService::Instance().Text(textKey, textArgs).value_or(""));
}

}  // namespace delve
