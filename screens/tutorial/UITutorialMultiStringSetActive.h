#pragma once
// Shows its element at the rows of several goal IDs: at exactly each row but the last, and at the
// last by the gate's test (with GreaterOrEq: at each row and at every step after the last).

#include <string>
#include <vector>

#include "screens/tutorial/UITutorialGate.h"

namespace delve {

class UITutorialMultiStringSetActive : public UITutorialGate {
public:
    UITutorialMultiStringSetActive() = default;
    UITutorialMultiStringSetActive(std::vector<std::string> steps,
                                   TutorialSetActiveOp op = TutorialSetActiveOp::Equals,
                                   float delay = 0.0f)
        : Steps(std::move(steps)) {
        Op = op;
        m_delay = delay;
    }
    UITutorialMultiStringSetActive(const UITutorialMultiStringSetActive& other)
        : UITutorialGate(other), Steps(other.Steps) {}

    std::vector<std::string> Steps;
    std::vector<int> m_stepIndexes;

    [[nodiscard]] bool IsVisible(int step) const override;

protected:
    void ComputeStepIndexes() override;
    rx::Disposable Drive(const rx::Observable<bool>& shown) override;
};

}  // namespace delve
