#pragma once
// Reads "gpuperf" (header skipped).
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/shop/GpuPerfData.h"

namespace delve {

class GpuPerfParser {
public:
    GpuPerfParser() = delete;

    [[nodiscard]] static std::vector<GpuPerfData> ParseGpuPerf(std::string_view text);
};

}  // namespace delve
