#pragma once
// Makes the button on its element usable exactly while the tutorial step passes its test.

#include "platform/engine/scene/Ref.h"
#include "screens/tutorial/UITutorialSingleGate.h"

namespace delve::ui {
class Button;
}

namespace delve {

class UITutorialSetInteractableButton : public UITutorialSingleGate {
public:
    UITutorialSetInteractableButton() = default;
    UITutorialSetInteractableButton(std::string step, TutorialSetActiveOp op = TutorialSetActiveOp::Equals,
          float delay = 0.0f)
        : UITutorialSingleGate(std::move(step), op, delay) {}
    UITutorialSetInteractableButton(const UITutorialSetInteractableButton& other) : UITutorialSingleGate(other) {}

    // The widget on the same element, taken when the gate is wired.
    engine::Ref<ui::Button> m_Button;

protected:
    rx::Disposable Drive(const rx::Observable<bool>& shown) override;
};

}  // namespace delve
