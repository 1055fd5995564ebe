/*
 * Occupancy is read live from the child count, with no flag to maintain.
 */
#include "world/collectables/CollectableSpot.h"

#include "platform/engine/scene/GameObject.h"

namespace delve {

bool CollectableSpot::IsFree() const {
    return gameObject().childCount() == 0;
}

}  // namespace delve
