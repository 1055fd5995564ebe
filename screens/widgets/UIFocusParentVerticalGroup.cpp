/*
 * Waits a frame, measures the shifted element in its parent's space, then gives the parent the
 * negated result as its local position.
 */
#include "screens/widgets/UIFocusParentVerticalGroup.h"

#include "platform/engine/scene/Transform.h"

namespace delve {

engine::Routine UIFocusParentVerticalGroup::Focus() {
    co_await engine::WaitForFrames(1);
    engine::Transform* parent = transform().parent();
    if (parent == nullptr) co_return;
    const engine::Vector3 local = parent->InverseTransformPoint(transform().position() + m_offset);
    parent->SetLocalPosition(-local);
}

}  // namespace delve
