#pragma once
// Reads "Ads/frequencies" (header skipped).
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/shop/AdFrequencyConfig.h"

namespace delve {

class AdFrequencyParser {
public:
    AdFrequencyParser() = delete;

    [[nodiscard]] static std::vector<AdFrequencyConfig> ParseAdFrequencies(std::string_view text);
};

}  // namespace delve
