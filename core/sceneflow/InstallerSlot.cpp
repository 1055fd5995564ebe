/*
 * Runs an installer's slots in array order, passing over those without a step.
 */
#include "core/sceneflow/InstallerSlot.h"

namespace delve::installer {

void RunSteps(const InstallerSlot* slots, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (slots[i].step != nullptr) slots[i].step();
    }
}

}  // namespace delve::installer
