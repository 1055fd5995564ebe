#pragma once
// Reads "iaps" (header skipped; every row needs eight cells; the rewards may be empty).
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/shop/IAPConfig.h"

namespace delve {

class IAPParser {
public:
    IAPParser() = delete;

    [[nodiscard]] static std::vector<IAPConfig> ParseIAPs(std::string_view text);
};

}  // namespace delve
