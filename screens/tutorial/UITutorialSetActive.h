#pragma once
// Shows its element exactly while the tutorial step passes its test (hidden at once, shown after the delay).

#include "screens/tutorial/UITutorialSingleGate.h"

namespace delve {

class UITutorialSetActive : public UITutorialSingleGate {
public:
    UITutorialSetActive() = default;
    UITutorialSetActive(std::string step, TutorialSetActiveOp op = TutorialSetActiveOp::Equals,
          float delay = 0.0f)
        : UITutorialSingleGate(std::move(step), op, delay) {}
    UITutorialSetActive(const UITutorialSetActive&) = default;

protected:
    rx::Disposable Drive(const rx::Observable<bool>& shown) override;
};

}  // namespace delve
