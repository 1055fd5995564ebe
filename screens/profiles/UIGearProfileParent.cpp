/*
 * Builds the path from the gear runner in context; the virtual prefix lets a variant change the
 * folder and keep this lookup.
 */
#include "screens/profiles/UIGearProfileParent.h"

#include "economy/gear/GearRunner.h"

namespace delve {

std::optional<std::string> UIGearProfileParent::ProfilePath() const {
    const GearRunner* gear = Context<GearRunner>("GearRunner");
    if (gear == nullptr) return std::nullopt;
    return Prefix() + std::to_string(gear->GearIndex);
}

}  // namespace delve
