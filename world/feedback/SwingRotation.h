#pragma once
// The rotation that turns one direction into another, about their normalised cross product, as
// swinging trees and hanging parts turn after the point that drives them.

#include "core/numbers/MathExt.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace delve {

[[nodiscard]] inline engine::Quaternion SwingRotation(const engine::Vector3& from,
                                                      const engine::Vector3& to) {
    const AxisAngle<engine::Vector3> turn = MathExt::AngleBetween(from, to);
    return engine::Quaternion::AngleAxis(turn.Angle * 57.29578f, turn.Axis);
}

}  // namespace delve
