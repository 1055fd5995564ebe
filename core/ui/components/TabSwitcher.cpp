/*
 * Hides the list first and shows the chosen tab last, so a tab that is in the list ends up
 * visible; null shows nothing.
 */
#include "core/ui/components/TabSwitcher.h"

namespace delve {

void TabSwitcher::ActivateTab(engine::GameObject* tab) {
    for (const auto& t : Tabs) {
        if (engine::GameObject* o = t.Get()) o->SetActive(false);
    }
    if (tab != nullptr) tab->SetActive(true);
}

}  // namespace delve
