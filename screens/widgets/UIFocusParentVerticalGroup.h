#pragma once
// Brings its element (shifted by an offset) to the origin of its parent's parent one frame
// after each showing, by moving its parent: a vertical list scrolled to the element.

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve {

class UIFocusParentVerticalGroup : public engine::Behaviour {
public:
    UIFocusParentVerticalGroup() = default;
    UIFocusParentVerticalGroup(const UIFocusParentVerticalGroup&) = default;

    engine::Vector3 m_offset;

protected:
    void OnEnable() override { StartRoutine(Focus()); }

private:
    engine::Routine Focus();
};

}  // namespace delve
