#pragma once
// A button: a click on it (press and release over it) invokes onClick while it is interactable.
// An error thrown by a click handler is logged with the button's object path; the other handlers
// still run.

#include "platform/ui/Selectable.h"
#include "platform/ui/events/Event.h"

namespace delve::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    Event<> onClick{"Button.onClick"};

    // As a tap on the button: invokes onClick when interactable. True when it did.
    bool Press();

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace delve::ui
