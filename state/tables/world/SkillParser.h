#pragma once
// Reads "skills" (header skipped).
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/world/SkillConfig.h"

namespace delve {

class SkillParser {
public:
    SkillParser() = delete;

    [[nodiscard]] static std::vector<SkillConfig> ParseSkills(std::string_view text);
};

}  // namespace delve
