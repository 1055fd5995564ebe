#pragma once
// Vectors compared to the bit (0 and -0 apart), with both shown when they differ: the test of
// values that must not change by a rounding.

#include <gtest/gtest.h>

#include "platform/engine/math/Vector3.h"

namespace delve::testing {

inline ::testing::AssertionResult SameBits(const engine::Vector3& a, const engine::Vector3& b) {
    if (engine::Vector3::SameBits(a, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ") differs from (" << b.x << ", " << b.y
           << ", " << b.z << ")";
}

}  // namespace delve::testing
