#pragma once
// What companions, explosions and overflowing damage can hit: blocks, the jelly trap, the boss.

#include <cstdint>

#include "core/numbers/BigDouble.h"
#include "platform/engine/math/Vector3.h"

namespace delve {

class IBlock {
public:
    virtual ~IBlock() = default;
    virtual void CauseDamage(const BigDouble& damage) = 0;
    [[nodiscard]] virtual engine::Vector3 Position() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    // The edge in cells: 1, 2 or 4.
    [[nodiscard]] virtual std::int32_t ApproximateSize() const = 0;
    // Real seconds since the last tap (since start-up for a block not tapped since enabled).
    [[nodiscard]] virtual float TimeSinceLastSwipe() const = 0;
};

}  // namespace delve
