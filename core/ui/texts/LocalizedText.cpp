/*
 * Looks up a key with its arguments in the localisation service and writes the result to a cached
 * text widget.
 */
#include "core/ui/texts/LocalizedText.h"

#include "core/localisation/LocalizationService.h"
#include "platform/ui/Text.h"

namespace delve {

void LocalizedText::Start() {
    m_text = GetComponent<ui::Text>();
    if (!DrivenFromCode) SetText(key, args);
}

void LocalizedText::SetText(const std::string& textKey, const std::vector<std::string>& textArgs) {
    // Code that drives the text may call this before Start has run, so the widget is looked up
    // here as well.
    if (!m_text) m_text = GetComponent<ui::Text>();
    if (!m_text) return;
    m_text->SetText(LocalizationService::Instance().Text(textKey, textArgs).value_or(std::string()));
}

}  // namespace delve
