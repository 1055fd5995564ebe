#pragma once
// Reads "xpromo" (header skipped; all seven text cells required, they may be empty).
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/shop/XPromoConfig.h"

namespace delve {

class XPromoParser {
public:
    XPromoParser() = delete;

    [[nodiscard]] static std::vector<XPromoConfig> ParseXpromo(std::string_view text);
};

}  // namespace delve
