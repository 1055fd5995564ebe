#pragma once
// Keeps at most one of its toggles on (tabs, exclusive choices). Unless switching off is allowed,
// the toggle that is on cannot be turned off by itself: another one must be turned on.

#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::ui {

class Toggle;

class ToggleGroup : public engine::Behaviour {
public:
    ToggleGroup() = default;
    // A copy starts without members: its toggles join it as they are copied.
    ToggleGroup(const ToggleGroup& other)
        : engine::Behaviour(other), allowSwitchOff(other.allowSwitchOff) {}

    bool allowSwitchOff = false;

    [[nodiscard]] bool AnyTogglesOn() const;
    // Turns every member off (allowed only with allowSwitchOff).
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);
    [[nodiscard]] bool IsActiveMember(const Toggle& toggle) const;

    std::vector<engine::Ref<Toggle>> m_toggles;
};

}  // namespace delve::ui
