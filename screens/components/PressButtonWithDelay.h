#pragma once
// Presses a button a while after each showing, as a tap would, if the button can be pressed
// then; hiding it first means no press, and there is no second try.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Button.h"

namespace delve {

class PressButtonWithDelay : public engine::Behaviour {
public:
    PressButtonWithDelay() = default;
    PressButtonWithDelay(const PressButtonWithDelay&) = default;

    engine::Ref<ui::Button> m_theButton;
    float m_delay = 0.5f;

protected:
    void OnEnable() override { StartRoutine(PressLater()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    engine::Routine PressLater() {
        co_await engine::WaitForSeconds(m_delay);
        ui::Button* button = m_theButton.Get();
        if (button != nullptr && button->interactable()) button->onClick.Invoke();
    }
};

}  // namespace delve
