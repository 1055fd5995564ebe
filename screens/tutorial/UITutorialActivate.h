#pragma once
// Shows its element once the tutorial reaches its goal's row (after the delay) and never hides it: the gate always compares with Equals.

#include "screens/tutorial/UITutorialSingleGate.h"

namespace delve {

class UITutorialActivate : public UITutorialSingleGate {
public:
    UITutorialActivate() = default;
    UITutorialActivate(std::string step, TutorialSetActiveOp op = TutorialSetActiveOp::Equals,
          float delay = 0.0f)
        : UITutorialSingleGate(std::move(step), op, delay) {}
    UITutorialActivate(const UITutorialActivate&) = default;

protected:
    rx::Disposable Drive(const rx::Observable<bool>& shown) override;
    [[nodiscard]] bool IsVisible(int step) const override {
        return Passes(TutorialSetActiveOp::Equals, step, m_stepIndex);
    }
};

}  // namespace delve
