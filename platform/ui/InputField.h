#pragma once
// A one-line text entry. A click focuses it; typed text (from the event system, or handed in by
// code) is checked against the content type and the character limit, character by character,
// and appended; onValueChanged hears every change and onEndEdit the text when focus ends. The
// text element shows the text (dots for passwords and pins) and the placeholder shows while the
// text is empty. Characters are counted as Unicode code points.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/events/Event.h"

namespace delve::ui {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard = 0,
        IntegerNumber = 1,
        DecimalNumber = 2,
        Alphanumeric = 3,
        Name = 4,
        EmailAddress = 5,
        Password = 6,
        Pin = 7,
    };

    InputField() = default;
    InputField(const InputField& other);

    Event<std::string> onValueChanged{"InputField.onValueChanged"};
    Event<std::string> onEndEdit{"InputField.onEndEdit"};
    engine::Ref<Text> textComponent;
    engine::Ref<Graphic> placeholder;

    ContentType contentType = ContentType::Standard;
    // 0: no limit.
    int characterLimit = 0;

    [[nodiscard]] const std::string& text() const { return m_text; }
    // Replaces the text (cut to the limit; not checked against the content type, as code sets
    // it), notifying when it changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    [[nodiscard]] bool isFocused() const { return m_focused; }
    void ActivateInputField();
    // Ends editing: onEndEdit hears the text when the field was focused.
    void DeactivateInputField();

    // Typed text: each code point that the content type and the limit accept is appended.
    // Ignored while the field is not focused or not interactable. Invalid UTF-8 is dropped.
    void ProcessTyped(std::string_view typed);
    // Removes the last character.
    void Backspace();

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    // The number of code points of a UTF-8 text.
    [[nodiscard]] static std::size_t CodePointCount(std::string_view text);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Whether c may follow the text so far.
    [[nodiscard]] bool Accepts(const std::string& current, char32_t c) const;
    void Set(std::string text, bool notify);
    void UpdateDisplay();

    std::string m_text;
    bool m_focused = false;
};

}  // namespace delve::ui
