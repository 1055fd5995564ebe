#pragma once
// Switches between tabs: ActivateTab hides every tab of the list, then shows the one given (which
// need not be in the list). Tab buttons are wired to it.

#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class TabSwitcher : public engine::Behaviour {
public:
    TabSwitcher() = default;
    TabSwitcher(const TabSwitcher&) = default;

    std::vector<engine::Ref<engine::GameObject>> Tabs;

    void ActivateTab(engine::GameObject* tab);
};

}  // namespace delve
