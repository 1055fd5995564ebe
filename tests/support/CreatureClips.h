#pragma once
// The shipped creature clip tables (content/creatures/) as the text assets the creature templates
// read, for tests that build scenes without the resource folder.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/scene/Resources.h"
#include "scenes/creatures/CreatureTemplates.h"

namespace delve::testing {

inline void RegisterShippedCreatureClips(engine::Resources& resources) {
    const std::filesystem::path folder =
        std::filesystem::path(DELVE_SOURCE_DIR) / "content/creatures";
    for (int hero = 0;; ++hero) {
        std::ifstream in(folder / ("Creature" + std::to_string(hero) + ".json"));
        if (!in) return;
        std::stringstream text;
        text << in.rdbuf();
        resources.RegisterText(scenes::CreatureClipPath(hero), text.str());
    }
}

}  // namespace delve::testing
