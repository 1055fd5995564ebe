/*
 * Resolves one goal ID to its row at wiring time and tests each step against it with Op.
 */
#pragma once
// A tutorial gate on the row of one goal ID.

#include <string>
#include <utility>

#include "screens/tutorial/UITutorialGate.h"

namespace delve {

class UITutorialSingleGate : public UITutorialGate {
public:
    std::string Step;
    // Stays -1 until the gate is wired, and also when no goal has the ID.
    int m_stepIndex = -1;

protected:
    UITutorialSingleGate() = default;
    UITutorialSingleGate(std::string step, TutorialSetActiveOp op, float delay) : Step(std::move(step)) {
        Op = op;
        m_delay = delay;
    }
    // The row index is not copied; a copy finds its own when it is wired.
    UITutorialSingleGate(const UITutorialSingleGate& other)
        : UITutorialGate(other), Step(other.Step) {}

    void ComputeStepIndexes() override { m_stepIndex = StepIndexOf(Step); }
    [[nodiscard]] bool IsVisible(int step) const override { return Passes(Op, step, m_stepIndex); }
};

}  // namespace delve
