#pragma once
// One row of "gpuperf": a graphics device by its exact name and the quality chosen for it on its
// first start.

#include <string>
#include <utility>

#include "state/enums/GpuPerfEnum.h"

namespace delve {

struct GpuPerfData {
    GpuPerfData() = default;
    GpuPerfData(std::string gpu, GpuPerfEnum perf) : Gpu(std::move(gpu)), Perf(perf) {}

    std::string Gpu;
    GpuPerfEnum Perf = GpuPerfEnum::Low;
};

}  // namespace delve
