#pragma once
// Makes the toggle on its element usable exactly while the tutorial step passes its test.

#include "platform/engine/scene/Ref.h"
#include "screens/tutorial/UITutorialSingleGate.h"

namespace delve::ui {
class Toggle;
}

namespace delve {

class UITutorialSetInteractable : public UITutorialSingleGate {
public:
    UITutorialSetInteractable() = default;
    UITutorialSetInteractable(std::string step, TutorialSetActiveOp op = TutorialSetActiveOp::Equals,
          float delay = 0.0f)
        : UITutorialSingleGate(std::move(step), op, delay) {}
    UITutorialSetInteractable(const UITutorialSetInteractable& other) : UITutorialSingleGate(other) {}

    // The widget on the same element, taken when the gate is wired.
    engine::Ref<ui::Toggle> m_selectable;

protected:
    rx::Disposable Drive(const rx::Observable<bool>& shown) override;
};

}  // namespace delve
