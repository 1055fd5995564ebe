#pragma once
// Marks a place in the interface where a collectable reward may appear; the place is free while
// its object has no child.

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class CollectableSpot : public engine::Behaviour {
public:
    CollectableSpot() = default;
    CollectableSpot(const CollectableSpot&) = default;

    [[nodiscard]] bool IsFree() const;
};

}  // namespace delve
