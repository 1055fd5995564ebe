#pragma once
// How a tutorial gate compares the current tutorial step with the step of its goal.

namespace delve {

enum class TutorialSetActiveOp : int {
    Equals = 0,
    GreaterOrEq = 1,
    Greater = 2,
    LessOrEq = 3,
};

}  // namespace delve
