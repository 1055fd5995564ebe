#pragma once
// Reads "bundle_tiers" (header skipped).
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/shop/BundleTierConfig.h"

namespace delve {

class BundleTierParser {
public:
    BundleTierParser() = delete;

    [[nodiscard]] static std::vector<BundleTierConfig> ParseBundleTiers(std::string_view text);
};

}  // namespace delve
