/*
 * Keeps one row index per goal ID, in the order of Steps, which matters because the last entry
 * alone is tested with Op.
 */
#include "screens/tutorial/UITutorialMultiStringSetActive.h"

#include "core/helpers/RXExt.h"

namespace delve {

void UITutorialMultiStringSetActive::ComputeStepIndexes() {
    m_stepIndexes.clear();
    for (const std::string& id : Steps) m_stepIndexes.push_back(StepIndexOf(id));
}

bool UITutorialMultiStringSetActive::IsVisible(int step) const {
    for (std::size_t i = 0; i < m_stepIndexes.size(); ++i) {
        // With rows 2, 5, 9 and GreaterOrEq, steps 2, 5, 9 and 10 pass and step 6 does not.
        if (i + 1 == m_stepIndexes.size()) return Passes(Op, step, m_stepIndexes[i]);
        if (step == m_stepIndexes[i]) return true;
    }
    return false;
}

rx::Disposable UITutorialMultiStringSetActive::Drive(const rx::Observable<bool>& shown) {
    return RXExt::SubscribeToActiveUntilNull(shown, gameObject());
}

}  // namespace delve
