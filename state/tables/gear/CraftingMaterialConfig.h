#pragma once
// One row of "crafting_materials": row i names the materials of gear i and where in "crafting"
// their amounts begin.

#include <optional>

#include "state/tables/cells/MaterialData.h"

namespace delve {

struct CraftingMaterialConfig {
    int GearIndex = 0;  // not used for look-up
    // The "crafting" row whose Relics is the relic cost of crafting the gear; negative for none.
    int JellyStartingpoint = -1;
    std::optional<MaterialData> Material1;
    std::optional<MaterialData> Material2;
    std::optional<MaterialData> Material3;
};

}  // namespace delve
